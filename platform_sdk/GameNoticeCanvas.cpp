/*
 * Fetches a notice into storage shared by the whole process, then lays its pictures out as a
 * column inside a scroll view. Build makes the objects and wires the references; Start launches
 * SetUp, which calls Load only while the shared notice is empty, clears the old column, downloads
 * the pictures one after another and ends in UpdateHeight. Each picture is registered with
 * RuntimePictures under a name kept in pictures_, and DropPictures removes those names when the
 * column is rebuilt or the board is destroyed.
 */
#include "platform_sdk/GameNoticeCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RuntimePictures.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/UtilExtensions.h"

using namespace eng;

namespace Brelith {

namespace {

std::string T(const std::string& rest) { return std::string(GameNoticeCanvas::Tag) + " " + rest; }

bool IsLoopbackOrigin(const std::string& origin) {
    return origin.starts_with("http://127.0.0.1") || origin.starts_with("http://localhost");
}

} // namespace

// Returned by reference, so Load assigns through it and a board set up later finds the notice
// without a request.
std::optional<GameNotice>& GameNoticeCanvas::notice() {
    static std::optional<GameNotice> shared;
    return shared;
}

std::string GameNoticeCanvas::NoticeUrl(const std::string& appId, const std::string& version) {
    return EndpointSettings::Current().gameServiceBase + "/game/notice/api/latest?appId=" +
           Http::EscapeDataString(appId) + "&version=" + Http::EscapeDataString(version);
}

Task<std::string> GameNoticeCanvas::GetAppId() { return Task<std::string>::FromResult(ApplicationInfo::identifier); }

Task<std::string> GameNoticeCanvas::GetAppVersion() {
    return Task<std::string>::FromResult(ApplicationInfo::version);
}

// Writes notice() only as the last step, so after any failure the notice held before is still
// there.
Task<bool> GameNoticeCanvas::Load() {
    DevLog::Log(std::string(Tag) + " Load");
    Task<std::string> appIdTask = GetAppId();
    const std::string appId = co_await appIdTask;
    Task<std::string> versionTask = GetAppVersion();
    const std::string version = co_await versionTask;
    const std::string url = NoticeUrl(appId, version);
    DevLog::Log(T("URL: " + url));
    using Reply = IAP::ApiResponseOf<GameNotice>;
    // Named, not a temporary: GCC 12 mishandles temporaries alive across a suspension.
    Task<HttpResponse<Reply>> get = Http::GetAsync<Reply>(url, {}, true);
    HttpResponse<Reply> r = co_await get;
    if (r.error) {
        DevLog::Warn(T("Failed to load game notice: " + *r.error));
        co_return false;
    }
    // The transport may succeed while the service refuses, so the body's errCode and the HTTP
    // status (200 to 299) must both pass.
    if (!r.hasData || !r.data.IsSuccess() || r.statusCode < 200 || r.statusCode > 299) {
        DevLog::Warn(std::string(Tag) + " Failed to load game notice: " + std::to_string(r.data.errCode) + " - " +
                     r.data.errMsg);
        co_return false;
    }
    // A successful reply without a notice counts as not loaded; an empty notice() stays empty and
    // the next board asks again.
    if (!r.data.hasData) {
        DevLog::Warn(T("the notice reply has no data; no notice"));
        co_return false;
    }
    notice() = r.data.data;
    co_return true;
}

bool GameNoticeCanvas::IsAllowedImageUrl(const std::string& url) {
    for (const std::string& origin : EndpointSettings::Current().noticeImageOrigins) {
        if (origin.empty() || url.size() <= origin.size() || url.compare(0, origin.size(), origin) != 0) continue;
        if (url[origin.size()] != '/') continue;  // "host.evil.example", "host@evil", "host:other-port"
        // Plain http gets through for loopback origins alone, even if another http origin is
        // configured.
        if (url.starts_with("https://") || IsLoopbackOrigin(origin)) return true;
    }
    return false;
}

void GameNoticeCanvas::Start() { StartRoutine(SetUp()); }

void GameNoticeCanvas::OnDestroy() { DropPictures(); }

// Clearing the list makes a second call harmless, which matters because both SetUp and OnDestroy
// come here.
void GameNoticeCanvas::DropPictures() {
    for (const std::string& name : pictures_) RuntimePictures::Remove(name);
    pictures_.clear();
}

Routine GameNoticeCanvas::SetUp() {
    setUp_ = false;
    // The result of Load is not needed: the code below looks at notice(), which also covers a
    // notice loaded earlier.
    if (!notice()) {
        Task<bool> load = Load();
        co_await load;
    }
    if (GameObject* s = spinner.Get()) s->SetActive(false);
    if (GameObject* none = noNotice.Get()) none->SetActive(!notice());
    RectTransform* box = content.Get();
    if (!notice() || !box) {
        setUp_ = true;
        co_return;
    }
    // Works on a copy of the child list, since destroying a child changes the real one. The
    // children go before DropPictures, so no image is left naming a removed picture.
    std::vector<GameObject*> children = box->gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    DropPictures();

    const float w = box->rect().width;
    const std::vector<std::string> images = notice()->images;  // a later load may replace the notice
    for (size_t i = 0; i < images.size(); ++i) {
        const std::string& url = images[i];
        // Counts places in the list, not pictures shown: with 14 addresses, two of the first 12
        // refused, at most 10 appear.
        if (i >= MaxImages) {
            DevLog::Warn(T("the notice has " + std::to_string(images.size()) + " pictures; the first " +
                           std::to_string(MaxImages) + " are shown"));
            break;
        }
        if (!IsAllowedImageUrl(url)) {
            DevLog::Warn(T("picture " + std::to_string(i) + " skipped: not an https address of a notice host: " + url));
            continue;
        }
        Task<Http::PictureResponse> download = Http::GetTexture2DAsync(url, {});
        co_await download;
        // Result() is not read from a cancelled download; an empty response stands in for it.
        Http::PictureResponse picture = download.IsCanceled() ? Http::PictureResponse{} : download.Result();
        if (!picture.hasData) {
            DevLog::Warn(T("picture " + std::to_string(i) + " skipped: " + picture.error.value_or("no answer")));
            continue;
        }
        const int tw = picture.data.width(), th = picture.data.height();
        // Besides the upper limits, this keeps a zero width out of the division that scales the
        // height below.
        if (tw <= 0 || th <= 0 || tw > MaxImageWidth || th > MaxImageHeight) {
            DevLog::Warn(T("picture " + std::to_string(i) + " skipped: " + std::to_string(tw) + "x" +
                           std::to_string(th) + " is past " + std::to_string(MaxImageWidth) + "x" +
                           std::to_string(MaxImageHeight)));
            continue;
        }
        // The content object may have gone during the download, so it is looked up again. Leaving
        // here keeps setUp_ false, and the new picture is not registered yet, so nothing is left
        // to remove.
        box = content.Get();
        if (!box) co_return;
        std::string name = RuntimePictures::Add("notice", std::move(picture.data));
        // Recorded at once, so that OnDestroy can remove it even if a later download never
        // finishes.
        pictures_.push_back(name);
        auto* go = GameObject::Create<RectTransform>("notice-" + std::to_string(i), &box->gameObject());
        auto* rt = go->transformAs<RectTransform>();
        // Fits the width and keeps the proportions: on a 600 wide board a 1200x800 picture becomes
        // 600 * (800 / 1200) = 400 high. The cast matters, as the integer division 800 / 1200
        // would give 0.
        rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {w, w * (static_cast<float>(th) / tw)});
        rt->SetLocalScale({1, 1, 1});
        auto* img = go->AddComponent<Image>();
        img->SetSprite(Sprite{name, {static_cast<float>(tw), static_cast<float>(th)}, {}, 100});
        img->SetRaycastTarget(false);
    }
    UpdateHeight();
    setUp_ = true;
}

// Sizes the content to its active children and the board to the content, within minHeight and
// maxHeight. With Build's inset of 40 and the default limits, pictures 300 high in total give a
// content of 360 and a board of 400; pictures 2000 high give a content of 2000 and a board held at
// 1200, and the rest scrolls.
void GameNoticeCanvas::UpdateHeight() {
    RectTransform* box = content.Get();
    RectTransform* view = scrollView.Get();
    RectTransform* port = viewPort.Get();
    if (!box || !view || !port) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    const float inset = port->offsetMin().y - port->offsetMax().y;
    float sum = 0;
    for (GameObject* child : box->gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->transformAs<RectTransform>()) sum += rt->rect().height;
    const float c = std::max(sum, minHeight - inset);
    box->SetSizeWithCurrentAnchors(Axis::Vertical, c);
    // std::clamp needs its upper bound to be no less than the lower, hence the inner max for a
    // template with maxHeight below minHeight.
    view->SetSizeWithCurrentAnchors(Axis::Vertical, std::clamp(inset + c, minHeight, std::max(minHeight, maxHeight)));
}

GameNoticeCanvas* GameNoticeCanvas::Build(GameObject* parent, const std::string& name, Vec2 pos, float width) {
    using namespace LayerWidgets;
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Element(name, parent, pos, {width, 400});
    auto* board = root->AddComponent<GameNoticeCanvas>();
    Panel(root, kPaperSlot);
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // The view port sits 20 in from the top and the bottom edge.
    GameObject* port = GameObject::Create<RectTransform>("Viewport", root);
    port->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    Fill(port, Color::White());
    // The white fill gives the mask its shape and is not drawn itself.
    port->AddComponent<Mask>()->SetShowMaskGraphic(false);
    GameObject* box = GameObject::Create<RectTransform>("Content", port);
    box->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // The group only places the pictures; control and expansion are off because SetUp gives each
    // one its own width and height.
    auto* column = box->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    scroll->SetContent(box->transformAs<RectTransform>());
    scroll->SetViewport(port->transformAs<RectTransform>());

    GameObject* spin = Element("Spinner", root, {0, 0}, {120, 120});
    auto* ring = spin->AddComponent<Image>();
    ring->SetSprite(Picture("spinner.png", {128, 128}));
    ring->SetColor(kSteel);
    spin->AddComponent<Spinner>();
    GameObject* none = Element("NoNotice", root, {0, 0}, {width - 80, 100});
    Label(none, "暂无公告", kBodySize, kInkSoft);
    // Hidden while loading; SetUp shows it if no notice came.
    none->SetActive(false);

    board->scrollView = Ref<RectTransform>(root->transformAs<RectTransform>());
    board->viewPort = Ref<RectTransform>(port->transformAs<RectTransform>());
    board->content = Ref<RectTransform>(box->transformAs<RectTransform>());
    board->spinner = Ref<GameObject>(spin);
    board->noNotice = Ref<GameObject>(none);
    return board;
}

void Spinner::Start() { eulerAngles = transform().localEulerAngles(); }

// Subtracting turns clockwise: at speed 360 a frame of 0.05 seconds moves 18 degrees. fmod keeps
// the sign (-370 becomes -10) and keeps the angle small, so a long wait costs no float precision.
void Spinner::Update() {
    eulerAngles.z -= speed * Time::deltaTime();
    eulerAngles.z = std::fmod(eulerAngles.z, 360.f);
    transform().SetLocalEulerAngles(eulerAngles);
}

} // namespace Brelith

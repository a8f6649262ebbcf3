#pragma once
// The notice board: a scrolling panel that fetches the game's latest notice
// from the porting firm's notice service and shows its pictures one under the
// other, each scaled to the board's width, with a spinner while it waits and
// a line saying there is no notice when there is none.
//
// Pictures are taken only from https addresses of the configured hosts
// (EndpointSettings::noticeImageOrigins), at most MaxImages of them, each at
// most MaxImageWidth x MaxImageHeight pixels (and the transport's byte
// limit); any other picture, or one that fails to download, is skipped.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

// The application's package identifier and version, as the notice service
// knows the game.
struct ApplicationInfo {
    static inline std::string identifier = "com.casetown.game";
    static inline std::string version = "1.0.0";
};

struct GameNotice {
    std::vector<std::string> images;
    std::string date;  // read and not used
    void Read(eng::JsonReader& r) {
        r.Read("images", images);
        r.Read("date", date);
    }
};

class GameNoticeCanvas : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[GameNoticeCanvas]";
    static constexpr size_t MaxImages = 12;
    static constexpr int MaxImageWidth = 2048;
    static constexpr int MaxImageHeight = 4096;

    // Shared by every board for the process: the last notice loaded.
    static std::optional<GameNotice>& notice();

    // Template values.
    float minHeight = 400;
    float maxHeight = 1200;
    eng::Ref<eng::RectTransform> scrollView;
    eng::Ref<eng::RectTransform> viewPort;
    eng::Ref<eng::RectTransform> content;
    eng::Ref<eng::GameObject> spinner;
    eng::Ref<eng::GameObject> noNotice;

    // The notice service's address for this game, identifier and version escaped.
    static std::string NoticeUrl(const std::string& appId, const std::string& version);
    // Loads the notice into notice(); true when one arrived.
    static eng::Task<bool> Load();
    static eng::Task<std::string> GetAppId();
    static eng::Task<std::string> GetAppVersion();
    // Whether a notice picture may be fetched from `url`.
    static bool IsAllowedImageUrl(const std::string& url);

    void UpdateHeight();
    // The pictures this board shows, by their runtime names, in order.
    const std::vector<std::string>& Pictures() const { return pictures_; }
    // The set-up ran to its end (shown or not).
    bool IsSetUp() const { return setUp_; }

    // Builds a board under `parent` (scroll view, view port, content,
    // spinner, no-notice line) of the given width; it starts loading as soon
    // as it starts.
    static GameNoticeCanvas* Build(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float width);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine SetUp();
    void DropPictures();

    std::vector<std::string> pictures_;
    bool setUp_ = false;
};

// Turns its object clockwise at `speed` degrees a second.
class Spinner : public eng::UiBehaviour {
public:
    float speed = 360;
    eng::Vec3 eulerAngles{};

protected:
    void Start() override;
    void Update() override;
};

} // namespace Brelith

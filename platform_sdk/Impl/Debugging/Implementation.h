#pragma once
// The debugging host, the only host this build makes: its start sets up the
// identity, loads the remote configuration and starts analytics, adverts and
// payments; its host operations are simulated or only logged. Tests override
// single operations to play a host that answers otherwise.
#include "platform_sdk/Impl/AbstractImplementation.h"

namespace Brelith::Impl::Debugging {

class Implementation : public AbstractImplementation {
public:
    // Where an older layer kept the session key; read once and moved.
    static constexpr const char* KeySessionId = "SessionId";

    Implementation() = default;

    eng::Routine Init() override;
    eng::Routine Login(bool forceLogin) override;
    void Share(const std::string& templateId, const std::string& title, const std::string& desc,
               const std::string& imageUrl, const std::string& query, Callback onSuccess, Callback onFail) override;
    void StartRecording() override;
    void StopRecording() override;
    void ShareRecording(Callback onSuccess, Callback onFail) override;
    void ShowGameClubButton(int left, int top, int width, int height) override;
    void HideGameClubButton() override;
    eng::Task<> SetLeaderboardScore(int score, const std::string& name) override;
    void ShowLeaderboard(int texture, int x, int y, int width, int height) override;
    void HideLeaderboard() override;
    void FollowOfficialAccount(Callback onSuccess, Callback onFail) override;
    eng::Task<bool> HasFollowedOfficialAccount() override;
    void AddToDesktop(Callback onSuccess, Callback onFail) override;
    eng::Task<bool> HasAddedToDesktop() override;
    void AddToFavorite(Callback onSuccess, Callback onFail) override;
    eng::Task<bool> HasAddedToFavorite() override;
    void NavigateToSideBar() override;
    eng::Task<bool> IsSideBarUsable() override;
    void ShowToast(const std::string& message) override;
    void ShowLoading(const std::string& title, bool mask) override;
    void HideLoading() override;
    void PullBack(float delay) override;
    // No motor here: the engine's haptics recorder notes them, nothing moves.
    void VibrateShort() override;
    void VibrateLong() override;
    void ShowKeyboard(const std::string& defaultValue, int maxLength, const std::string& confirmType,
                      Callback onSuccess, Callback onFail) override;
    void HideKeyboard(Callback onSuccess, Callback onFail) override;
    void OnKeyboardComplete(TextCallback handler) override;
    void CheckSession(Callback onSuccess, Callback onFail) override;
    void RequirePrivacyAuthorize(Callback onSuccess, Callback onFail) override;

private:
    void SetupSessionKey();

    bool hasAddedToDesktop = false;
};

} // namespace Brelith::Impl::Debugging

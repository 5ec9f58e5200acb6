// Device and app services: web pages and mail, the share sheet, quitting, the device's identity and
// language, the app id and the screen/background wishes. `DesktopPlatform` serves them on Linux;
// `RecordingPlatform` records every request for tests and answers with values the test sets.
#pragma once
#include "engine/call_log.h"
#include "engine/url.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr const char* kDefaultAppId = "com.lumaspire.game";

class Platform {
public:
    virtual ~Platform() = default;

    // Opens an http, https or mailto address with the user's handler. Returns false, and logs, for any other
    // scheme or when the handler cannot be started.
    [[nodiscard]] virtual bool openUrl(std::string_view url) = 0;
    // Opens the mail composer addressed to `address` with that subject and body. Returns false as openUrl.
    [[nodiscard]] virtual bool composeMail(std::string_view address, std::string_view subject,
                                           std::string_view body) = 0;
    // Hands a text and an image file (may be empty) to the share sheet. Returns false, and logs, when the
    // image cannot be read or the share cannot be handed over.
    [[nodiscard]] virtual bool share(std::string_view text, std::string_view imagePath) = 0;

    // Asks the app to end; the app loop reads quitRequested() and ends after the frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    // 32 lower-case hex characters, the same on every start on this machine. Never empty.
    virtual std::string deviceUniqueId() = 0;
    // English name of the user's language ("English", "Spanish", "Chinese simplified"), "Unknown" if unset.
    virtual std::string systemLanguage() const = 0;
    virtual std::string appId() const = 0;

    // Wishes for the screen saver and for running while unfocused; the app loop applies them.
    virtual void setKeepAwake(bool on) = 0;
    virtual void setRunInBackground(bool on) = 0;
    virtual bool keepAwake() const = 0;
    virtual bool runInBackground() const = 0;
};

// Starts argv[0] (looked up in PATH) with those arguments, without a shell, and does not wait for it.
// Returns 0, or the error number when it cannot be started.
using Spawner = std::function<int(const std::vector<std::string>& argv)>;
int spawnDetached(const std::vector<std::string>& argv);

// "mailto:" + address + "?subject=" + subject + "&body=" + body, each part percent-encoded.
std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body);
// Language name of the first set value of LC_ALL, LC_MESSAGES and LANG ("pt_BR.UTF-8" gives "Portuguese");
// "Unknown" when none is set or the code is not one we know.
std::string languageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

class DesktopPlatform final : public Platform {
public:
    // `dataFolder` receives the share stand-in's "shared" folder, `configFolder` the device id file.
    DesktopPlatform(std::string dataFolder, std::string configFolder, std::string appId = kDefaultAppId,
                    Spawner spawner = spawnDetached);

    bool openUrl(std::string_view url) override;
    bool composeMail(std::string_view address, std::string_view subject, std::string_view body) override;
    // No share sheet exists here: the image is copied and the text written into <data>/shared, and logged.
    bool share(std::string_view text, std::string_view imagePath) override;
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    // Read from <config>/device-id; made (random) and written there the first time.
    std::string deviceUniqueId() override;
    std::string systemLanguage() const override;
    std::string appId() const override { return appId_; }
    void setKeepAwake(bool on) override;
    void setRunInBackground(bool on) override;
    bool keepAwake() const override { return keepAwake_; }
    bool runInBackground() const override { return runInBackground_; }

private:
    std::string dataFolder_;
    std::string configFolder_;
    std::string appId_;
    Spawner spawner_;
    std::string deviceId_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

// Records each request in `calls()` (the flag reads of the app loop are not recorded) and answers from
// `answers`.
class RecordingPlatform final : public Platform {
public:
    struct Answers {
        bool openUrl = true;
        bool composeMail = true;
        bool share = true;
        std::string deviceUniqueId = "0123456789abcdef0123456789abcdef";
        std::string systemLanguage = "English";
        std::string appId = kDefaultAppId;
    };
    Answers answers;
    const CallLog& calls() const { return calls_; }

    bool openUrl(std::string_view url) override;
    bool composeMail(std::string_view address, std::string_view subject, std::string_view body) override;
    bool share(std::string_view text, std::string_view imagePath) override;
    void quit() override;
    bool quitRequested() const override { return quitRequested_; }
    std::string deviceUniqueId() override;
    std::string systemLanguage() const override;
    std::string appId() const override;
    void setKeepAwake(bool on) override;
    void setRunInBackground(bool on) override;
    bool keepAwake() const override { return keepAwake_; }
    bool runInBackground() const override { return runInBackground_; }

private:
    mutable CallLog calls_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

} // namespace eng

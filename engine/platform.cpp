// Desktop and recording platform services; see platform.h.
#include "engine/platform.h"

#include "engine/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

// Two implementations of the platform services. DesktopPlatform acts on the real system: links
// pass a scheme check and go to spawner_, shared items are written below the data folder, and the
// device id is kept in the config folder. RecordingPlatform notes each call in calls_ and returns
// whatever answers holds. The free functions do the work that needs no object, such as starting a
// process, building a mail link and naming a language; environ is handed to the started process.
extern char** environ;

namespace eng {
namespace fs = std::filesystem;

namespace {

// openUrl compares the scheme with this list, so anything else, such as file, never reaches the
// spawner.
constexpr std::array kAllowedSchemes{"http", "https", "mailto"};

// Table codes are lower case because localeKey lowers its input; an entry with capitals would
// never match.
struct LanguageCode {
    const char* code; // ISO 639-1, with the territory where it decides ("zh_TW")
    const char* name;
};
// Territories come first so "zh_TW" wins over "zh".
constexpr LanguageCode kLanguages[] = {
    {"zh_cn", "Chinese simplified"},
    {"zh_sg", "Chinese simplified"},
    {"zh_tw", "Chinese traditional"},
    {"zh_hk", "Chinese traditional"},
    {"zh_mo", "Chinese traditional"},
    {"zh", "Chinese"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"iw", "Hebrew"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"no", "Norwegian"},
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sh", "Serbo-Croatian"},
    {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"},
    {"bs", "Serbo-Croatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// The cast to unsigned char matters: std::tolower is undefined for negative values, which plain
// char can hold for non-ASCII bytes.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "pt_BR.UTF-8@euro" -> "pt_br": language and territory, without codeset and modifier.
std::string localeKey(std::string_view locale) { return lower(locale.substr(0, locale.find_first_of(".@"))); }

// Accepts exactly the form newDeviceId makes, 32 lower-case hex digits. Capitals or another length
// make deviceUniqueId replace the stored id.
bool isDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string newDeviceId() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Each digit uses the low four bits of a fresh draw, so 32 digits carry 128 bits.
    for (int i = 0; i < 32; ++i) id += kHex[source() & 15u];
    return id;
}

// A missing or unreadable file gives "", which deviceUniqueId takes as no id yet. The line break
// is dropped, so the stored text can be checked by its length.
std::string readFirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Writes through a temporary file so a crash never leaves half an id behind.
bool writeFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ec;
    // The result is not looked at here: without the folder the file below cannot open, and the
    // flush check reports that.
    fs::create_directories(path.parent_path(), ec);
    fs::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << content;
        if (!out.flush()) return false;
    }
    // The temporary file lies in the same folder, so the rename stays on one file system and
    // replaces the old file in one step.
    fs::rename(temporary, path, ec);
    return !ec;
}

} // namespace

// Looks argv[0] up in PATH and returns 0 or an errno-style code. 0 means the process started, not
// that it succeeded. argv must hold at least the program name.
int spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call; the const_cast only
    // satisfies its C signature.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument array has to end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    int failure = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (failure != 0) return failure;
    // The handler may live on as the browser itself; reap it whenever it ends so no zombie stays.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return 0;
}

std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    // '@' stays readable; anything that could start a header ('?', '&', '#') is encoded.
    return "mailto:" + percentEncode(address, "@") + "?subject=" + percentEncode(subject) +
           "&body=" + percentEncode(body);
}

// The first non-empty value wins, in the order LC_ALL, LC_MESSAGES, LANG. "pt_BR.UTF-8" becomes
// "pt_br", which has no entry of its own, so the second pass finds "pt" and returns Portuguese.
// "C" or three empty values give "Unknown".
std::string languageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    std::string key = localeKey(locale);
    // Without an underscore find returns npos, and substr then keeps the whole key.
    std::string language = key.substr(0, key.find('_'));
    for (const auto& entry : kLanguages)
        if (key == entry.code) return entry.name;
    for (const auto& entry : kLanguages)
        if (language == entry.code) return entry.name;
    return "Unknown";
}

// The spawner is passed in, so links can be handled without starting a process. It must return 0
// or an errno code, since openUrl hands the result to strerror.
DesktopPlatform::DesktopPlatform(std::string dataFolder, std::string configFolder, std::string appId, Spawner spawner)
    : dataFolder_(std::move(dataFolder)),
      configFolder_(std::move(configFolder)),
      appId_(std::move(appId)),
      spawner_(std::move(spawner)) {}

bool DesktopPlatform::openUrl(std::string_view url) {
    std::string scheme = urlScheme(url);
    if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end()) {
        log::warn("url \"" + std::string(url) + "\" refused: only http, https and mailto are opened");
        return false;
    }
    // The url travels as one argument of its own, not as part of a command line to be split.
    // Success means only that xdg-open was launched.
    int failure = spawner_({"xdg-open", std::string(url)});
    if (failure != 0) {
        log::error("url \"" + std::string(url) + "\" not opened: xdg-open: " + std::strerror(failure));
        return false;
    }
    return true;
}

// Goes through openUrl, so mail obeys the same scheme check and logging.
bool DesktopPlatform::composeMail(std::string_view address, std::string_view subject, std::string_view body) {
    return openUrl(mailtoUrl(address, subject, body));
}

bool DesktopPlatform::share(std::string_view text, std::string_view imagePath) {
    fs::path folder = fs::path(dataFolder_) / "shared";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Only the file name is kept: "/a/b/pic.png" is copied to "shared/pic.png", replacing an
    // earlier copy of that name.
    fs::path image = imagePath.empty() ? fs::path() : folder / fs::path(imagePath).filename();
    if (!image.empty()) {
        fs::copy_file(fs::path(imagePath), image, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            log::error("share of \"" + std::string(imagePath) + "\" failed: " + ec.message());
            return false;
        }
    }
    // The text takes the picture's stem, so "pic.png" goes with "pic.txt"; without a picture it is
    // "share.txt". An existing file is overwritten.
    fs::path textFile = folder / ((image.empty() ? std::string("share") : image.stem().string()) + ".txt");
    std::ofstream out(textFile, std::ios::trunc);
    out << text;
    // Flushed here so a write error is noticed before success is logged.
    if (!out.flush()) {
        log::error("share text \"" + textFile.string() + "\" could not be written");
        return false;
    }
    log::info("share (no share sheet on this desktop): wrote \"" + textFile.string() + "\"" +
              (image.empty() ? std::string() : " and \"" + image.string() + "\""));
    return true;
}

// Tries the id in memory, then the file, then makes a new one. After the first call the file is
// not read again.
std::string DesktopPlatform::deviceUniqueId() {
    if (!deviceId_.empty()) return deviceId_;
    fs::path file = fs::path(configFolder_) / "device-id";
    std::string stored = readFirstLine(file);
    if (isDeviceId(stored)) return deviceId_ = stored;
    if (!stored.empty()) log::warn("device id file \"" + file.string() + "\" holds no valid id; making a new one");
    // Kept in memory before the write, so the id stays the same for this run even if saving fails.
    deviceId_ = newDeviceId();
    if (!writeFileAtomically(file, deviceId_ + "\n"))
        log::error("device id file \"" + file.string() + "\" could not be written; the id changes next start");
    return deviceId_;
}

std::string DesktopPlatform::systemLanguage() const {
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv returns null for an unset variable, and a string_view must not be built from
        // null.
        return std::string_view(value ? value : "");
    };
    return languageOfLocale(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

// Stores the wish and logs it; no system call is made here.
void DesktopPlatform::setKeepAwake(bool on) {
    keepAwake_ = on;
    log::info(std::string("keep awake ") + (on ? "on" : "off"));
}

void DesktopPlatform::setRunInBackground(bool on) {
    runInBackground_ = on;
    log::info(std::string("run in background ") + (on ? "on" : "off"));
}

bool RecordingPlatform::openUrl(std::string_view url) {
    // The views are copied into strings, so the record stays valid after the caller's text is
    // gone.
    calls_.record("openUrl", {std::string(url)});
    return answers.openUrl;
}

bool RecordingPlatform::composeMail(std::string_view address, std::string_view subject, std::string_view body) {
    calls_.record("composeMail", {std::string(address), std::string(subject), std::string(body)});
    return answers.composeMail;
}

bool RecordingPlatform::share(std::string_view text, std::string_view imagePath) {
    calls_.record("share", {std::string(text), std::string(imagePath)});
    return answers.share;
}

// Only raises a flag; the process goes on, and the caller can see that quitting was asked for.
void RecordingPlatform::quit() {
    calls_.record("quit");
    quitRequested_ = true;
}

// Nothing is cached, unlike on the desktop: each query is recorded, and a changed answer shows at
// the next call.
std::string RecordingPlatform::deviceUniqueId() {
    calls_.record("deviceUniqueId");
    return answers.deviceUniqueId;
}

std::string RecordingPlatform::systemLanguage() const {
    calls_.record("systemLanguage");
    return answers.systemLanguage;
}

std::string RecordingPlatform::appId() const {
    calls_.record("appId");
    return answers.appId;
}

// Recorded as a call and also kept as state, so both the history and the latest value remain.
void RecordingPlatform::setKeepAwake(bool on) {
    calls_.record("setKeepAwake", {callArg(on)});
    keepAwake_ = on;
}

void RecordingPlatform::setRunInBackground(bool on) {
    calls_.record("setRunInBackground", {callArg(on)});
    runInBackground_ = on;
}

} // namespace eng

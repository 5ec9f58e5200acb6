// Desktop platform: which addresses reach the handler, the mail address encoding, the device id's stability,
// the share stand-in's files and the language read from the locale.
#include "engine/log.h"
#include "engine/platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

using testing_support::readFile;

// A fresh folder per test, removed afterwards; the platform never spawns anything, argv lists are kept.
class DesktopPlatformTest : public ::testing::Test {
protected:
    // Must be declared before root, which is initialised from its path.
    testing_support::TempDir dir{"lumaspire-platform"};
    fs::path root = dir.path();
    std::vector<std::vector<std::string>> spawned;
    int spawnFailure = 0;

    // Each call builds a new platform over the same data folder, so calling it twice with one
    // config folder acts like a restart. The callback holds this, so the platform must not outlive
    // the fixture.
    eng::DesktopPlatform make(const fs::path& config) {
        return eng::DesktopPlatform((root / "data").string(), config.string(), eng::kDefaultAppId,
                                    [this](const std::vector<std::string>& argv) {
                                        // The call is recorded even when a failure is returned, so
                                        // spawned counts attempts and not successes.
                                        spawned.push_back(argv);
                                        return spawnFailure;
                                    });
    }
};

TEST_F(DesktopPlatformTest, OnlyWebAndMailAddressesReachTheHandler) {
    struct Row {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case and as a whole: "HTTPS:" passes while "httpx:"
    // does not. A bare path or "--help" has no scheme and must not become an argument of the
    // handler.
    const Row rows[] = {
        {"https://lumaspire.example/terms", true},
        {"http://lumaspire.example/", true},
        {"HTTPS://LUMASPIRE.EXAMPLE/", true},
        {"mailto:support@lumaspire.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://lumaspire.example/", false},
        {"httpx://lumaspire.example/", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        // All rows share one fixture, so calls from the row before would spoil the size check.
        spawned.clear();
        eng::log::Capture log;
        auto platform = make(root / "config");
        EXPECT_EQ(platform.openUrl(row.url), row.opened);
        if (row.opened) {
            ASSERT_EQ(spawned.size(), 1u);
            // The address must arrive as one separate argument with its spelling unchanged, upper
            // case included.
            EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", row.url}));
        } else {
            EXPECT_TRUE(spawned.empty());
            EXPECT_TRUE(log.contains("url \"" + std::string(row.url) + "\" refused"));
        }
    }
}

TEST_F(DesktopPlatformTest, HandlerThatCannotStartIsReported) {
    spawnFailure = ENOENT;
    eng::log::Capture log;
    auto platform = make(root / "config");
    EXPECT_FALSE(platform.openUrl("https://lumaspire.example/"));
    // The expected text stops after "xdg-open:", so the wording of the system error is not
    // compared.
    EXPECT_TRUE(log.contains("url \"https://lumaspire.example/\" not opened: xdg-open:"));
}

TEST(MailtoUrl, EncodesEveryPartSoNothingBecomesAHeader) {
    struct Row {
        const char* address;
        const char* subject;
        const char* body;
        const char* url;
    };
    // In the address "@" stays while "?" and "=" are encoded, so "?cc=" remains part of the
    // address and adds no recipient. A line break becomes %0D%0A, and "ñ" becomes its two UTF-8
    // bytes, %C3%B1. Empty subjects and bodies still appear as empty fields.
    const Row rows[] = {
        {"help@lumaspire.example", "Lumaspire - Support ID:1234&0a1b", "",
         "mailto:help@lumaspire.example?subject=Lumaspire%20-%20Support%20ID%3A1234%260a1b&body="},
        {"help@lumaspire.example", "a+b=c?", "line1\r\nline2",
         "mailto:help@lumaspire.example?subject=a%2Bb%3Dc%3F&body=line1%0D%0Aline2"},
        {"help@x.example?cc=all@x.example", "", "", "mailto:help@x.example%3Fcc%3Dall@x.example?subject=&body="},
        {"h@x.example", "Año ~ 100%", "#1", "mailto:h@x.example?subject=A%C3%B1o%20~%20100%25&body=%231"},
    };
    for (const auto& row : rows) EXPECT_EQ(eng::mailtoUrl(row.address, row.subject, row.body), row.url);
}

TEST_F(DesktopPlatformTest, MailGoesToTheHandlerAsMailtoUrl) {
    auto platform = make(root / "config");
    EXPECT_TRUE(platform.composeMail("help@lumaspire.example", "Support ID:7", ""));
    ASSERT_EQ(spawned.size(), 1u);
    // Element 0 is the program, element 1 the address.
    EXPECT_EQ(spawned[0][1], "mailto:help@lumaspire.example?subject=Support%20ID%3A7&body=");
}

TEST_F(DesktopPlatformTest, DeviceIdIsStableAcrossInstancesOfOneConfigFolder) {
    // Each platform is a temporary that is gone before the next one is built, so an equal id can
    // only come from outside the object. The nested folder does not exist beforehand.
    std::string first = make(root / "config" / "nested").deviceUniqueId();
    std::string second = make(root / "config" / "nested").deviceUniqueId();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The data folder is the same, so the id has to depend on the config folder.
    EXPECT_NE(make(root / "other").deviceUniqueId(), first);
}

TEST_F(DesktopPlatformTest, DamagedDeviceIdFileIsReplacedAndKept) {
    fs::create_directories(root / "config");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // platform reads it.
    std::ofstream(root / "config" / "device-id") << "not an id\n";
    eng::log::Capture log;
    std::string id = make(root / "config").deviceUniqueId();
    EXPECT_TRUE(log.contains("holds no valid id"));
    EXPECT_EQ(id.size(), 32u);
    // A second instance must read the same id back, which shows that the replacement was written
    // to the file and not just returned.
    EXPECT_EQ(make(root / "config").deviceUniqueId(), id);
}

TEST_F(DesktopPlatformTest, ShareWritesImageAndTextIntoSharedFolder) {
    // The explicit length carries the zero byte into the file; without it the string would end
    // there and a copy that stops at zero would go unnoticed.
    std::ofstream(root / "MICODEREF.jpg", std::ios::binary) << std::string("\xFF\xD8jpeg\0bytes", 11);
    eng::log::Capture log;
    auto platform = make(root / "config");
    ASSERT_TRUE(platform.share("first text", (root / "MICODEREF.jpg").string()));
    // Sharing the same image again must replace the earlier text, not append to it or fail because
    // the file exists.
    ASSERT_TRUE(platform.share("Here is my code", (root / "MICODEREF.jpg").string()));
    fs::path shared = root / "data" / "shared";
    EXPECT_EQ(readFile(shared / "MICODEREF.jpg"), readFile(root / "MICODEREF.jpg"));
    // The text file takes the image's name with its extension changed to .txt.
    EXPECT_EQ(readFile(shared / "MICODEREF.txt"), "Here is my code");
    EXPECT_TRUE(log.contains((shared / "MICODEREF.jpg").string()));
    EXPECT_TRUE(log.contains((shared / "MICODEREF.txt").string()));
}

TEST_F(DesktopPlatformTest, ShareOfMissingImageFailsAndWritesNothing) {
    eng::log::Capture log;
    auto platform = make(root / "config");
    EXPECT_FALSE(platform.share("text", (root / "gone.png").string()));
    EXPECT_TRUE(log.contains("share of \"" + (root / "gone.png").string() + "\" failed"));
    // The text must not be left behind alone when its image cannot be copied.
    EXPECT_FALSE(fs::exists(root / "data" / "shared" / "gone.txt"));
}

TEST_F(DesktopPlatformTest, ShareOfTextAloneWritesShareTxt) {
    eng::log::Capture log;
    auto platform = make(root / "config");
    // An empty image path means there is no image, which is not an error, and the text gets a
    // fixed file name.
    ASSERT_TRUE(platform.share("only words", ""));
    EXPECT_EQ(readFile(root / "data" / "shared" / "share.txt"), "only words");
}

TEST(LanguageOfLocale, FirstSetVariableNamesTheLanguage) {
    struct Row {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The first non-empty value decides, in the order lcAll, lcMessages, lang: de_DE, fr_FR and
    // en_US together give German. Codeset and modifier are ignored and case does not matter.
    // Chinese alone also needs the region, so zh_TW and zh_CN differ and a bare "zh" stays
    // general.
    const Row rows[] = {
        {"", "", "es_ES.UTF-8", "Spanish"},
        {"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "German"},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", "French"},
        {"", "", "pt_BR.UTF-8@euro", "Portuguese"},
        {"", "", "zh_TW.UTF-8", "Chinese traditional"},
        {"", "", "zh_CN.UTF-8", "Chinese simplified"},
        {"", "", "zh", "Chinese"},
        {"", "", "nb_NO.UTF-8", "Norwegian"},
        {"", "", "sr_RS@latin", "Serbo-Croatian"},
        {"", "", "EN_gb", "English"},
        {"", "", "C.UTF-8", "Unknown"},
        {"", "", "POSIX", "Unknown"},
        {"", "", "xx_YY", "Unknown"},
        {"", "", "", "Unknown"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(eng::languageOfLocale(row.lcAll, row.lcMessages, row.lang), row.language) << row.lang;
}

} // namespace

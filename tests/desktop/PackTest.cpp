// The pack's files and sounds.
#include "desktop/MixerSpeaker.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace std::literals;

TEST(PackFiles, ReadsOnlyBareNamesAndWholePropertyLists) {
    const test::TempFolder folder;
    std::filesystem::create_directories(folder / "pack/inner");
    // "secret" lies beside the pack and "deep" in a folder below it; both exist, so a refusal
    // below is not just a missing file.
    for (const char* file : {"secret", "pack/settings.env", "pack/inner/deep"})
        std::ofstream(folder / file) << "text";
    const std::string list =
        "<plist><dict><key>a &amp; b</key><dict><key>x</key><integer>4</integer></dict></dict>";
    // The two lists differ only in the closing tag, which alone decides whether the list is
    // accepted.
    std::ofstream(folder / "pack/whole.zvp") << list << "</plist>";
    std::ofstream(folder / "pack/cut.zvp") << list;

    PackFiles files(folder / "pack");
    EXPECT_EQ(files.read("settings.env"), "text");
    // The last name holds a zero byte: cut there, as a C string would be, it would name the
    // readable settings.env.
    for (const std::string& name :
         {"../secret"s, folder / "secret", "inner/deep"s, "inner"s, ".."s, ""s, "settings.env\0x"s})
        EXPECT_EQ(files.read(name), std::nullopt) << name;
    EXPECT_EQ(files.readPropertyList("whole.zvp").value().find("a & b")->find("x")->text, "4");
    for (const char* name : {"cut.zvp", "settings.env", "missing.zvp"})
        EXPECT_FALSE(files.readPropertyList(name)) << name;
}

TEST(PackAudio, BehavesTheSameWithASoundDeviceAndWithout) {
    const PackFiles files(FIVEBANNERS_PACK_DIR);
    for (const char* device : {"dummy", "none such"}) {
        // Set before the speaker is made, because SDL reads the variable when it opens audio.
        // "dummy" is SDL's silent driver; the other name matches no driver.
        setenv("SDL_AUDIODRIVER", device, true);
        MixerSpeaker speaker;
        PackAudio audio(files, speaker);
        audio.playMusic("mu00.mp3");
        audio.playEffect("ef01.mp3");
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        // A missing track still ends the one that was playing, so the state does not go on
        // reporting the old music.
        audio.playMusic("mu99.mp3");
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.shutDown();
        // Exactly one fault in each round shows that the absent device adds none, and that taking
        // the faults empties the list for the next round.
        EXPECT_THAT(engine::takeFaults(), testing::ElementsAre("missing sound mu99.mp3")) << device;
    }
}

} // namespace
} // namespace desktop

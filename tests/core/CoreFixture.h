// A tiny pack in memory, and the game launched on it with an empty first scene.
#pragma once

#include "core/Cipher.h"
#include "core/GameApp.h"
#include "core/Settings.h"
#include "core/Tables.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

// The constructor fills the fake platform with a settings file, two text tables and one sheet, but
// launches nothing. A test can therefore add or damage files first and then call launch. The
// helpers encipher what they store with the keys in settings, so a file reaches the game the way a
// packed one would. A relaunch restarts the platform before it launches again, which lets one test
// go through several runs.
class CoreFixture : public testing::Test {
protected:
    static constexpr Text greeting{10};
    static constexpr Text blank{11};
    static constexpr Text path{200};
    static constexpr int frameSide = 16;

    CoreFixture() {
        platform.files[Settings::fileName] =
            "FIVEBANNERS_PICTURE_KEY=p1\nFIVEBANNERS_TABLE_KEY=t22\n"
            "FIVEBANNERS_LINE_KEY=line333\nFIVEBANNERS_EMAIL=a@example.org\n";
        // The keys must be parsed before the first addTexts, because addTable and addPicture
        // encipher with them.
        settings = Settings::parse(platform.files[Settings::fileName]);
        addTexts("fzv001.zvk", {{Text::fontName, "Sans"},
                                {greeting, "Hello %s: %d"},
                                {blank, ""},
                                {path, "version"},
                                {Text::ok, "OK"},
                                {Text::shareDefault, "Join`me"},
                                {Text::serverAddress, "http://game/"},
                                {Text::star, "★"}});
        addTexts("zv001.zvk", {{Text::fontName, "黑体"}});
        addSheet("zvp01", {"button.png", "panel.png"});
    }

    void launch(LaunchOptions options = {}) {
        engine::director().launch(std::make_unique<GameApp>(engine::make<engine::Scene>, std::move(options)));
    }
    void relaunch(engine::Size screen = {720, 480}, LaunchOptions options = {}) {
        platform.restart(screen);
        launch(std::move(options));
    }

    void addTable(const std::string& file, std::string_view text) {
        platform.files[file] = ZvFunc::Encode(text, settings.tableKey);
    }
    void addPicture(const std::string& stem, int width, int height, int density = 1) {
        platform.files[stem + ".zvk"] =
            ZvFunc::Encode(test::FakePlatform::png(width, height, density), settings.pictureKey);
    }
    /// The frames stand in a row.
    void addSheet(const std::string& stem, const std::vector<std::string>& names) {
        const engine::Property side{std::to_string(frameSide)};
        engine::Property frames;
        int x = 0;
        for (const std::string& name : names) {
            frames.entries.push_back(
                {name,
                 {.entries = {{"x", {std::to_string(x)}}, {"y", {"0"}}, {"width", side}, {"height", side}}}});
            x += frameSide;
        }
        platform.propertyLists[stem + ".zvp"] = {.entries = {{"frames", frames}}};
        // By now x is the width of the whole row: two names give a picture of 32 by 16 pixels.
        addPicture(stem, x, frameSide);
    }

    test::FakePlatform platform;
    Settings settings;

private:
    void addTexts(const std::string& file, const std::map<Text, std::string>& rows) {
        std::string table;
        // The map is ordered, so its last key is the highest number. At least one row is required,
        // since an empty map has no last element.
        for (int number = 0; Text{number} <= rows.rbegin()->first; ++number) {
            // A number without a text still gets an empty line, which keeps text n in row n. An
            // empty text is different: blank gives the line "11,".
            if (const auto row = rows.find(Text{number}); row != rows.end())
                table += std::to_string(number) + ',' + row->second;
            table += '\n';
        }
        addTable(file, table);
    }
};

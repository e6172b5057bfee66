/*
 * Checks the cipher, Base64, MD5 and the settings parser by direct calls, with no game launched.
 * The cipher tests go from the bare key subtraction to whole message bodies, which are enciphered,
 * turned into Base64 and closed with zero bytes. Decoding takes the same steps backwards, and its
 * tests fix where a body or a line ends.
 */
#include "core/Cipher.h"
#include "core/Settings.h"
#include "core/ZvBase64.h"
#include "core/ZvMD5.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::HasSubstr;

TEST(Cipher, SubtractsTheRepeatingKeyModulo256) {
    const std::string plain = "\x05\x00\xff\x80\x01"s;
    // 0x00 less 0x02 wraps round to 0xfe. After 0xff - 0xf0 = 0x0f the key starts again, so 0x80
    // loses 0x01 and 0x01 loses 0x02, which wraps to 0xff.
    const std::string enciphered = "\x04\xfe\x0f\x7f\xff";
    EXPECT_EQ(ZvFunc::Encode(plain, "\x01\x02\xf0"), enciphered);
    EXPECT_EQ(ZvFunc::Decode(enciphered, "\x01\x02\xf0"), plain);
}

TEST(Cipher, BodiesEndInOneOrFiveZeroBytes) {
    // Less 1, "gpp" is "foo", in Base64 "Zm9v". Without padding five zeros follow, while the
    // padded text of the next case gets one.
    EXPECT_EQ(ZvFunc::EncodeForHttp("gpp", "\x01"), "Zm9v\0\0\0\0\0"s);
    EXPECT_EQ(ZvFunc::EncodeForHttp("gppc", "\x01"), "Zm9vYg==\0"s);
    EXPECT_EQ(ZvFunc::EncodeForHttp("", "\x01"), "\0\0\0\0\0"s);
}

TEST(Cipher, LinesSurviveEvenWhereTheyEncipherToZeros) {
    // Enciphered with itself, "key" becomes three zero bytes. The end of a line may therefore be
    // looked for only after deciphering, or this line would come back empty.
    for (const std::string line : {"key", "keyk", "0^五旗^e"})
        EXPECT_EQ(ZvFunc::DecodeForHttp(ZvFunc::EncodeForHttp(line, "key"), "key"), line);
}

TEST(Cipher, BodiesAndLinesEndAtTheirFirstZero) {
    EXPECT_EQ(ZvFunc::DecodeForHttp("Zm9v\0Zm9v"s, "\x01"), "gpp");
    // Here the zero is in the plain line itself, so it shows up after deciphering and cuts off the
    // b.
    EXPECT_EQ(ZvFunc::DecodeForHttp(ZvBase64::ZvBase64EncodeP(ZvFunc::Encode("a\0b"s, "k")), "k"), "a");
    EXPECT_EQ(ZvFunc::DecodeForHttp("Zm9vY=", "k"), "");
}

TEST(Base64, MatchesTheStandard) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ZvBase64::ZvBase64EncodeP(bytes), text);
        EXPECT_EQ(ZvBase64::ZvBase64DecodeP(text), bytes);
    }
}

TEST(Base64, ForgivesAllButALoneCharacterBeforeThePadding) {
    // Characters outside the alphabet are skipped, and the first padding sign ends the text.
    // Without padding an incomplete group is dropped, so "Zm9vYg" loses its b. A single character
    // before the padding holds too few bits for a byte and makes the whole text invalid.
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"Zm 9\nv\xffYg==", "foob"},
                                                                        {"Zm9vYg", "foo"},
                                                                        {"Zg==Zm9v", "f"},
                                                                        {"=Zm9v", ""},
                                                                        {"Zm9vY=", std::nullopt}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(ZvBase64::ZvBase64DecodeP(text), bytes) << text;
}

TEST(MD5, GivesTheKnownDigestsHoweverTheBytesArrive) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        // On either side of the length at which the padding needs a block of its own.
        {std::string(55, '\xe9'), "30abf1207e5a04797210e373fb6172f4"},
        {std::string(56, '\xe9'), "5cafc859052b4ab6cfd36829c3f5433f"},
        {std::string(200, '\xe9'), "cf9950a36d1173e0cbbccf75977f4810"},
    };
    // One object digests every case in turn, so MD5Final has to leave it ready for a new message.
    ZvMD5 piecewise;
    for (const auto& [bytes, digest] : cases) {
        EXPECT_EQ(ZvMD5::toHex(ZvMD5::getMD5(bytes)), digest);
        // Seven does not divide MD5's block of 64 bytes, so pieces cross its edge: the tenth
        // covers bytes 63 to 69. The empty case makes no update at all.
        for (std::size_t start = 0; start < bytes.size(); start += 7)
            piecewise.MD5Update(bytes.substr(start, 7));
        EXPECT_EQ(ZvMD5::toHex(piecewise.MD5Final()), digest);
    }
}

TEST(Settings, ComeFromTheFileUnlessTheEnvironmentHasThem) {
    setenv("FIVEBANNERS_TABLE_KEY", "from-outside", 1);
    // The value starts after the first equals sign and keeps later ones, and the carriage return
    // is dropped. The line with # does not count, which leaves the line key missing for the check
    // of problem() below.
    Settings settings = Settings::parse("FIVEBANNERS_PICTURE_KEY=a=b\r\nFIVEBANNERS_TABLE_KEY=t\n"
                                        "#FIVEBANNERS_LINE_KEY=old\nFIVEBANNERS_EMAIL=e");
    unsetenv("FIVEBANNERS_TABLE_KEY");

    EXPECT_EQ(settings.pictureKey, "a=b");
    EXPECT_EQ(settings.tableKey, "from-outside");
    EXPECT_THAT(settings.problem(), HasSubstr("FIVEBANNERS_LINE_KEY"));
    // 127 characters are the longest line key accepted; one more makes problem() name the key
    // again.
    settings.lineKey.assign(127, 'k');
    EXPECT_EQ(settings.problem(), "");
    settings.lineKey += 'k';
    EXPECT_THAT(settings.problem(), HasSubstr("FIVEBANNERS_LINE_KEY"));
}

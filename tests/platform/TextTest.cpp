/*
 * Pins down text handling at its edges: work on UTF-8 by character rather than by byte, and the
 * form encoding of requests and replies, with malformed bodies and implausible row counts.
 */
#include "platform/Form.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(Utf8, WorksByCharacters) {
    EXPECT_EQ(utf8::length("aŽ€😀"), 4U);
    EXPECT_EQ(utf8::reversed("aŽ€😀"), "😀€Ža");
    EXPECT_EQ(utf8::slice("ЖУРНАЛ", 4, 9), "АЛ");
    EXPECT_EQ(utf8::slice("abc", 7, 1), "");
    EXPECT_EQ(utf8::upper("œuf ÿ ÷ příliš łąka ğış őű đå Ž 1"), "ŒUF Ÿ ÷ PŘÍLIŠ ŁĄKA ĞIŞ ŐŰ ĐÅ Ž 1");
    EXPECT_EQ(utf8::upper("ήλιος ώρα όνομα ёжик щъя"), "ΉΛΙΟΣ ΏΡΑ ΌΝΟΜΑ ЁЖИК ЩЪЯ");
    // Each bad byte becomes one replacement character: two for the overlong pair, three for the
    // surrogate, two for the cut-off sequence. The literal is split because the hex escape would
    // otherwise take in the letter a.
    EXPECT_EQ(utf8::decode("\xC0\xAF"
                           "a\xED\xA0\x80\xE2\x82"),
              U"��a�����");
}

TEST(Form, ReadsWhatItWrites) {
    const std::string body = encodeForm({{"cant", "1"}, {"nick0", "A&B=Ž 100%+"}});
    EXPECT_EQ(body, "cant=1&nick0=A%26B%3D%C5%BD%20100%25%2B");
    EXPECT_EQ(FormReply::parse(body)->value("nick", 0), "A&B=Ž 100%+");
    EXPECT_EQ(FormReply::parse("\n&a=x+y z&\r\n")->value("a"), "x y z");
    // The byte order mark is skipped, and neither the broken escape nor the bare word at the end
    // spoils the other fields.
    EXPECT_EQ(FormReply::parse("\uFEFFcant=1&bad=%&nick0=A&end")->value("nick", 0), "A");
}

TEST(Form, RefusesWhatIsNotFormEncoding) {
    for (const char* body : {"Not found", "<html lang=en>", "a=%4", "a=%zz", "a=%", "=1", "a=1&b"})
        EXPECT_FALSE(FormReply::parse(body)) << body;
}

TEST(Form, CountsNoMoreRowsThanTheReplyCouldHold) {
    // A count of 1e99 is cut to 2, the number of fields in that body.
    const std::vector<std::pair<const char*, int>> cases{
        {"", 0}, {"cant=x", 0}, {"cant=-3", 0}, {"cant=nan", 0}, {"cant=2&a=&b=", 2}, {"cant=1e99&a=", 2}};
    for (const auto& [body, rows] : cases)
        EXPECT_EQ(FormReply::parse(body)->cant(), rows) << body;
}

} // namespace
} // namespace quill

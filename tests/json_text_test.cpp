// The batch commands' JSON: texts that are any bytes, numbers that read
// back as themselves, and reform files held to JSON's grammar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "cli/json_text.h"

namespace json_text_test {

TEST(JsonText, ATextIsEscapedAndEachIllFormedSequenceIsOneReplacementCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string json;
    };
    const Case cases[] = {
        {"plain / text", "\"plain / text\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string(1, '\0'), "\"\\u0000\""},
        // Well-formed UTF-8 as it stands, up to U+10FFFF.
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\""},
        // A lone continuation byte, a byte never in UTF-8, an overlong
        // form's lead: one each.
        {"a\x80z", "\"a" + fffd + "z\""},
        {"\xFF\xC0\xC1", "\"" + fffd + fffd + fffd + "\""},
        // The start of a sequence cut short is one, then the byte that cut
        // it is read again.
        {"\xE2\x82z", "\"" + fffd + "z\""},
        {"\xE2\x82\xC3\xA9", "\"" + fffd + "\xC3\xA9\""},
        {"\xF0\x9F\x98", "\"" + fffd + "\""},
        // An overlong three-byte form, a surrogate, past U+10FFFF: the
        // second byte does not fit, so the lead is one and the second
        // another.
        {"\xE0\x80\x80", "\"" + fffd + fffd + fffd + "\""},
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendJsonString(out, c.bytes);
        EXPECT_EQ(out, c.json) << c.json;
        // What is written is JSON, and reads back as what writes it again.
        const auto back = ParseJson(out);
        ASSERT_TRUE(back.has_value()) << c.json;
        EXPECT_EQ(back->kind, JsonValue::Kind::kString);
        std::string again;
        AppendJsonString(again, back->text);
        EXPECT_EQ(again, out);
    }
}

TEST(JsonText, ANumberIsTheShortestThatReadsBackWithAPointOrAnExponent) {
    struct Case {
        double value;
        const char* json;
    };
    const Case cases[] = {
        {0, "0.0"},
        {-0.0, "-0.0"},
        {100, "100.0"},
        {5217.5, "5217.5"},
        {-11392.68, "-11392.68"},
        {0.225, "0.225"},
        {0.28 * 100, "28.000000000000004"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {2.5e-7, "2.5e-07"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1e+15"},
        {1.25e20, "1.25e+20"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendJsonNumber(out, c.value);
        EXPECT_EQ(out, c.json) << c.json;
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtod(out.c_str(), nullptr), c.value) << c.json;
        }
    }
    std::string whole;
    AppendJsonInteger(whole, -9007199254740993);
    EXPECT_EQ(whole, "-9007199254740993");
}

TEST(JsonText, AnObjectIsReadByNameAndItsLastValueOfANameCounts) {
    const auto value = ParseJson(
        "\xEF\xBB\xBF {\"b\": [1, -2.5e-3, [3]], \"a\": \"x\\u00e9\\ud83d\\ude00\\/\", \"c\": {}, \"b\": 7,"
        " \"z\": [true, false, null], \"n\": -0}\r\n");
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->kind, JsonValue::Kind::kObject);
    EXPECT_EQ(value->names, (std::vector<std::string>{"a", "b", "c", "n", "z"}));
    EXPECT_EQ(value->items[0].text, "x\xC3\xA9\xF0\x9F\x98\x80/");
    EXPECT_EQ(value->items[1].kind, JsonValue::Kind::kNumber);
    EXPECT_EQ(value->items[1].number, 7);
    EXPECT_EQ(value->items[2].kind, JsonValue::Kind::kObject);
    EXPECT_FALSE(std::signbit(value->items[3].number));  // -0 written as an integer is 0
    ASSERT_EQ(value->items[4].items.size(), 3u);
    EXPECT_EQ(value->items[4].items[0].kind, JsonValue::Kind::kTrue);
    EXPECT_EQ(value->items[4].items[2].kind, JsonValue::Kind::kNull);

    const auto array = ParseJson("[1, -2.5e-3, [3]]");
    ASSERT_TRUE(array.has_value());
    EXPECT_EQ(array->items[1].number, -0.0025);
    EXPECT_EQ(array->items[2].items[0].number, 3);
}

TEST(JsonText, WhatIsNotOneJsonValueIsRefused) {
    const std::string deep = std::string(kJsonDepthLimit + 1, '[') + std::string(kJsonDepthLimit + 1, ']');
    const std::string deepest = std::string(kJsonDepthLimit, '[') + std::string(kJsonDepthLimit, ']');
    EXPECT_TRUE(ParseJson(deepest).has_value());
    const std::string bad[] = {
        "",
        " ",
        "{",
        "{\"a\":1,}",
        "[1,]",
        "{a:1}",
        "{\"a\" 1}",
        "{\"a\":01}",
        "{\"a\":1.}",
        "{\"a\":.5}",
        "{\"a\":-}",
        "{\"a\":1e}",
        "{\"a\":+1}",
        "{\"a\":1e999}",  // past a double
        "{\"a\":nul}",
        "{\"a\":tru}",
        "{\"a\":1} {}",
        std::string("{\"a\":1}\0{", 9),
        "\"x\ty\"",          // a control character unescaped
        "\"\\x\"",           // no such escape
        "\"\\u12\"",         // four hex digits
        "\"\\ud800\"",       // a high surrogate alone
        "\"\\ud800\\u0041\"",  // not followed by a low one
        "\"\\udc00\"",       // a low surrogate alone
        "\"\xC3\"",          // a string that is not UTF-8
        "\"\xED\xA0\x80\"",
        "\"open",
        deep,
    };
    for (const std::string& text : bad) EXPECT_FALSE(ParseJson(text).has_value()) << text;
}

}  // namespace json_text_test

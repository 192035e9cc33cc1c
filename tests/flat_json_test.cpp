// The tests' reader of JSON lines must refuse what is not JSON, or the
// batch tests would pass over a malformed line.
#include <gtest/gtest.h>

#include "flat_json.h"

namespace flat_json_test {

TEST(FlatJson, ReadsAFlatObjectWithEscapesAndRefusesWhatIsNotJson) {
    const FlatJson object(
        "{\"file\":\"a\\\"b\\\\c\\u00e9\\ud83d\\ude00\\n\",\"filing_status\":2,\"rate\":-0.396,\"big\":1.5e3,"
        "\"none\":null,\"yes\":true}\n");
    EXPECT_EQ(object.Keys(), (std::vector<std::string>{"file", "filing_status", "rate", "big", "none", "yes"}));
    EXPECT_EQ(object["file"], std::string("a\"b\\c\xC3\xA9\xF0\x9F\x98\x80\n"));
    EXPECT_EQ(object["filing_status"], 2);
    EXPECT_EQ(object["rate"].get<double>(), -0.396);
    EXPECT_EQ(object["big"].get<double>(), 1500);
    EXPECT_EQ(object["none"].kind, JsonField::Kind::kNull);
    EXPECT_EQ(object["missing"].kind, JsonField::Kind::kMissing);
    EXPECT_THROW(object["none"].get<double>(), std::runtime_error);

    // Each line breaks a different rule: no brace, a trailing comma, an unquoted name, a leading
    // zero, a raw tab, a lone surrogate, a second object, two newlines, nesting, a clipped word or
    // a missing colon.
    for (const char* bad : {"", "{", "{\"a\":1,}", "{a:1}", "{\"a\":01}", "{\"a\":1.}", "{\"a\":-}", "{\"a\":.5}",
                            "{\"a\":\"x\ty\"}", "{\"a\":\"\\x\"}", "{\"a\":\"\\ud800\"}", "{\"a\":1} {}",
                            "{\"a\":1}\n\n", "{\"a\":[1]}", "{\"a\":{}}", "{\"a\":nul}", "{\"a\" 1}"})
        EXPECT_THROW(FlatJson{bad}, std::runtime_error) << bad;
}

}  // namespace flat_json_test

/*
 * Checks the JSON value type and the record layer that maps structs to JSON, MessagePack and query
 * strings. A struct lists its members once, in QS_FIELDS or in Fields, and that list serves both
 * reading and writing and sets the order of the output. Members whose keys are absent keep what
 * they had. Failures are thrown as JsonError, which for records names the type and the path of the
 * field.
 */
#include "base/record.h"

#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <set>

#include "base/ordered_map.h"
#include "base/strings.h"

namespace base {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QS_ENUM(eCoin, NONE, GEM = 7);
QS_ENUM(Login, Guest, Mail);

// Gives Login its text in JSON, where eCoin, which has no such function, is written as a number.
// Query strings use the declared names for both.
std::string_view WireName(Login login) {
    return login == Login::Guest ? "guest" : "e-mail";
}

struct Slot {
    int Level = 1;
    eCoin Coin = eCoin::NONE;
    QS_FIELDS(Level, Coin)
};

struct Save {
    std::int64_t Gold = 0;
    double Rate = 2;
    float Bonus = 0.1f;
    Slot Main;
    std::vector<std::shared_ptr<Slot>> Slots;
    std::vector<bool> Seen;
    std::set<int> Ids;
    OrderedMap<eCoin, int> Coins;
    OrderedMap<int, std::string> Names;
    std::optional<std::string> Note;
    QS_FIELDS(Gold, Rate, Bonus, Main, Slots, Seen, Ids, Coins, Names, Note)
};

struct Request {
    std::optional<std::string> Id;
    std::optional<std::string> Cursor;
    std::optional<DateTime> Since;
    std::optional<Bytes> Blob;
    Login Via = Login::Mail;
    std::vector<Slot> Slots;
    Json Extra;

    // Required must be there and not null, PresentNullable must be there but may be null, Optional
    // may be missing, and OptionalNonNull may be missing but not null. Via and Slots keep their
    // defaults when absent. Extensions collects unknown keys and writes them back last.
    void Fields(FieldList& fields) {
        fields("id", Id, Presence::Required);
        fields("cursor", Cursor, Presence::PresentNullable);
        fields("since", Since, Presence::Optional);
        fields("blob", Blob, Presence::OptionalNonNull);
        fields("via", Via);
        fields("slots", Slots);
        fields.Extensions(Extra);
    }
};

TEST(Json, KeepsOrderAndNumbersExactly) {
    const std::string text = R"({"z":9007199254740993,"a":[1.0,0.1,-2,1E+20],"é":"\"\\\n\u0001한","n":null,"o":{}})";
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF" + text).Dump(), text);
    // This is 2^53 + 1, which a double cannot hold, so integers must be kept apart from fractions.
    EXPECT_EQ(Json::Parse(text)["z"].AsInt64(), 9'007'199'254'740'993);
    EXPECT_TRUE(Json::Parse(text)["missing"]["deeper"].IsNull());
}

TEST(Json, ReadsCommentsEscapesAndTheEdgesOfNumbers) {
    const Json read = Json::Parse(
        "// a comment\n{\"s\": \"\\ud83d\\ude00\\/\\t\", /* another */ \"tiny\": 1e-400, \"big\": "
        "18446744073709551615}");
    EXPECT_EQ(read["s"].AsString(), "\U0001F600/\t");
    // Too small a number becomes zero, whereas the too large 1e999 is refused as malformed. 2^64 -
    // 1 does not fit in int64_t and is read as a double.
    EXPECT_EQ(read["tiny"].AsDouble(), 0.0);
    EXPECT_FALSE(read["big"].IsInteger());
    EXPECT_EQ(read["big"].AsDouble(), 18446744073709551615.0);
    // Nesting of exactly kMaxDepth is still allowed.
    EXPECT_EQ(Json::Parse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')).Size(), 1u);
}

// Texts that files and answers already hold: a comment closed by a lone carriage return, and a zero byte after the
// value, which ends the text.
TEST(Json, ReadsLineCommentsEndedByAReturnAndTextsEndedByAZeroByte) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"// old line ends\r{\"a\": 1}", R"({"a":1})"},
        {"{\"a\": 1 // to the end\r}", R"({"a":1})"},
        {"{\"a\": [2]}\0\0\0"s, R"({"a":[2]})"},
        {"[3]\0left over from a longer text"s, "[3]"},
        {"// note\0 [4]"s, "[4]"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(Json::Parse(text).Dump(), read) << text;
    // Elsewhere a zero byte does not end the text: inside a comment it is skipped, while before
    // the value, in an array or in a string it is an error.
    for (const std::string& bad : {"\0[1]"s, "[1\0]"s, "\"a\0b\""s}) EXPECT_THROW(Json::Parse(bad), JsonError);
}

TEST(Json, NumbersComeBackExactlyFromTheirText) {
    for (const double number : {0.1, 1e300, 5e-324, 2.2250738585072014e-308, 123456789.125, -1.7976931348623157e308,
                                9007199254740993.0, 1e21, 1.0}) {
        const Json read = Json::Parse(Json(number).Dump());
        // 1.0 must be written with its fraction, or it would come back as an integer. Bits are
        // compared so that not even the last one may differ.
        EXPECT_FALSE(read.IsInteger()) << number;
        EXPECT_EQ(std::bit_cast<uint64_t>(read.AsDouble()), std::bit_cast<uint64_t>(number)) << number;
    }
    for (const std::int64_t integer :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(Json::Parse(Json(integer).Dump()).AsInt64(), integer);
    }
}

TEST(Json, RefusesMalformedAndBottomlessInput) {
    for (const std::string& bad : std::vector<std::string>{
             "", "{", "[1,]", "1 2", "1e999", std::string(100'000, '['), "01", "1.", "-", "[1 2]", "{\"a\" 1}", "tru",
             "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"", "\"\xFF\"", "\"a\nb\"", "/* open", "[] /"}) {
        EXPECT_THROW(Json::Parse(bad), JsonError) << bad.substr(0, 10);
    }
    for (const char* bad : {"", "c1", "ddffffffff", "dbffffffff41", "c6ffffffff41"}) {
        EXPECT_THROW(Json::FromMessagePack(*FromHex(bad)), JsonError) << bad;
    }
}

TEST(Record, RoundTripsThroughJsonAndMessagePack) {
    // Must be in the form the writer produces, as the output is compared with it: fields in
    // declared order and map keys as inserted, 9 before 2. The coins 99 and 3 have no name and
    // must survive.
    const std::string text =
        R"({"Gold":9223372036854775807,"Rate":2.0,"Bonus":0.1,"Main":{"Level":3,"Coin":7},)"
        R"("Slots":[{"Level":2,"Coin":99},null],"Seen":[true,false],"Ids":[1,4],"Coins":{"GEM":5,"3":1},)"
        R"("Names":{"9":"a","2":"b"},"Note":null})";
    const auto save = FromJsonText<Save>(text);
    EXPECT_EQ(save.Coins.at(eCoin::GEM), 5);
    EXPECT_EQ(ToJsonText(save), text);
    EXPECT_EQ(ToJsonText(FromMessagePack<Save>(ToMessagePack(save))), text);
    EXPECT_EQ(ToHex(ToMessagePack(Slot{})), "82a54c6576656c01a4436f696e00");
}

TEST(Record, AbsentKeysKeepTheirValues) {
    Save save{.Gold = 5, .Main = {.Level = 9}, .Ids = {1}, .Note = "old"};
    ReadJson(Json::Parse(R"({"Main":{"Coin":"GEM"},"Ids":[2],"Note":null,"Unknown":1})"), save);
    EXPECT_EQ(save.Gold, 5);
    // The nested record is merged, so Level stays 9, but Ids is replaced and null clears Note.
    EXPECT_EQ(save.Main.Level, 9);
    EXPECT_EQ(save.Main.Coin, eCoin::GEM);
    EXPECT_EQ(save.Ids, std::set{2});
    EXPECT_FALSE(save.Note);
}

TEST(Record, ErrorsNameTheTypeAndThePath) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"cursor":null})", "Request.id:"},
        {R"({"id":null,"cursor":null})", "Request.id:"},
        {R"({"id":"a"})", "Request.cursor:"},
        {R"({"id":"a","cursor":null,"blob":null})", "Request.blob:"},
        {R"({"id":"a","cursor":null,"via":"pigeon"})", "Request.via:"},
        {R"({"id":"a","cursor":null,"slots":[{"Level":null}]})", "Request.slots.Level:"},
        {R"({"id":"a","cursor":null,"slots":[{"Level":2147483648}]})", "Request.slots.Level:"},
        {"null", "Request"},
    };
    // Paths carry no list positions, hence slots.Level. 2147483648 is one more than int holds.
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { FromJsonText<Request>(text); }, ThrowsMessage<JsonError>(HasSubstr(place))) << text;
    }
    // Writing keeps the rule too: Id is required and empty here.
    EXPECT_THROW(ToJson(Request{}), JsonError);
}

TEST(Record, WritesWireFormsAndKeepsUnknownMembers) {
    // The unknown k comes first in the text and last in the output, 09:00 at +09:00 becomes
    // midnight UTC, and Level gets its default of 1.
    const auto request = FromJsonText<Request>(R"({"k":true,"id":"a b","cursor":null,"via":"guest","blob":"AQI=",)"
                                               R"("since":"2025-06-01T09:00:00+09:00","slots":[{"Coin":7}]})");
    EXPECT_EQ(ToJsonText(request), R"({"id":"a b","cursor":null,"since":"2025-06-01T00:00:00Z","blob":"AQI=",)"
                                   R"("via":"guest","slots":[{"Level":1,"Coin":7}],"k":true})");
    // Cursor is empty and simply left out here, although JSON carries it as null.
    EXPECT_EQ(ToQueryString(Request{.Id = "a b", .Slots = request.Slots, .Extra = request.Extra}),
              "id=a%20b&via=Mail&slots%5B0%5D.Level=1&slots%5B0%5D.Coin=GEM&k=true");
    EXPECT_EQ(ParseQueryString("a=1&b=x%20y&a=2").Dump(), R"({"a":["1","2"],"b":"x y"})");
}

}  // namespace
}  // namespace base

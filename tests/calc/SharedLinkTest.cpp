// A shared link's fragment as the page writes and reads it: what a link the page wrote opens, that
// the writer gives the bytes the page's links have always had and reads back as it was, and that
// a damaged or hostile link opens nothing.

#include "calc/SharedLink.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number/DecimalSeparator.h"

namespace vd {
namespace {

class SharedLinkTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U','); }
  void TearDown() override { SetDecimalSeparator(U'.'); }
};

TEST_F(SharedLinkTest, ReadsWhatThePageWrites) {
  const std::optional<TSharedLink> link =
      ReadSharedLink("p=2%2C5&u=220&l=75%2C5&s=2%2C5&c=0%2C9&k=ac&n=2&m=1&d=3");
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->Ac);
  EXPECT_EQ(link->Texts[0], "2,5");
  EXPECT_EQ(link->Texts[1], "220");
  EXPECT_EQ(link->Texts[4], "0,9");
  EXPECT_EQ(link->Connection, TConnection::ctThreePhase);
  EXPECT_EQ(link->Material, 1);
  EXPECT_EQ(link->Precision, "3");

  const std::optional<TSharedLink> dc = ReadSharedLink("p=0,5&u=12&l=10&s=4&k=dc&m=0");
  ASSERT_TRUE(dc);
  EXPECT_FALSE(dc->Ac);
  EXPECT_EQ(dc->Texts[3], "4");
  EXPECT_FALSE(dc->Texts[4]);
  EXPECT_FALSE(dc->Precision);
}

// A browser's reading of the query form: a leading '?', empty pairs, '+' and a '%' that starts no
// escape.
TEST_F(SharedLinkTest, ReadsTheFormAsABrowserDoes) {
  const std::optional<TSharedLink> link = ReadSharedLink("?&&p=1&&u=220&");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Texts[0], "1");
  EXPECT_EQ(link->Texts[1], "220");
  // Neither key nor defaults given: AC, the first connection and material.
  const std::optional<TSharedLink> bare = ReadSharedLink("l=5");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->Ac);
  EXPECT_EQ(bare->Connection, TConnection::ctSinglePhase);
  EXPECT_EQ(bare->Material, 0);
  EXPECT_EQ(ReadSharedLink("%6B=dc")->Ac, false);  // an escaped key
  EXPECT_EQ(ReadSharedLink("d=1+")->Precision, "1 ");
  EXPECT_EQ(ReadSharedLink("d=%")->Precision, "%");
  EXPECT_EQ(ReadSharedLink("d=%4")->Precision, "%4");
}

TEST_F(SharedLinkTest, RefusesAnythingThePageCouldNotHaveWritten) {
  const std::string kFragments[] = {
      "",
      "&",
      "p=1&x=2",  // a key the page never writes
      "=1",
      "p=1e5",   // a text the power's key rules refuse
      "u=-220",  // the voltage takes no minus
      "p=1.5",   // the full stop types the separator, so the text is not what was typed
      "p=1,5,5",
      "p=1+",
      "p=%0D",  // Enter types nothing into the text
      "k=ac&k=dc",
      "p=1&p=1",
      "k=3phase",
      "k=AC",
      "n=3",
      "n=-1",
      "n=00",
      "m=2",
      "m=-1",
      "m=",
      "p=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E",
      "p=",  // a value lost: nothing to calculate with
      "p",
      "p=1&u=&l=100",
      "p=%FF",        // no UTF-8
      "p%C0%AF=1",    // an overlong form in a key
      "k=%EF%BF%BD",  // a replacement character written out
  };
  for (const std::string& fragment : kFragments) {
    EXPECT_FALSE(ReadSharedLink(fragment)) << fragment;
  }
}

TEST_F(SharedLinkTest, RefusesAFragmentLongerThanAnyThePageWrites) {
  const std::string inLimit = "p=" + std::string(kSharedLinkLimit - 2, '1');
  EXPECT_TRUE(ReadSharedLink(inLimit));
  EXPECT_FALSE(ReadSharedLink(inLimit + "1"));
  EXPECT_FALSE(ReadSharedLink("p=" + std::string(100000, '1')));
}

// Fragments that the page wrote with the browser's own query-string writer before the writer was
// C++; links shared then must stay the links written now.
TEST_F(SharedLinkTest, WritesTheBytesThePageWrote) {
  using A = std::array<std::string, 5>;
  const struct {
    const char* name;
    TViewInputs inputs;
    std::optional<std::string> precision;
    std::string fragment;
  } kCases[] = {
      {"ac",
       {true, A{"2,5", "220", "75,5", "2,5", "0,9"}, 1, TConnection::ctThreePhase},
       "3",
       "p=2%2C5&u=220&l=75%2C5&s=2%2C5&c=0%2C9&k=ac&n=2&m=1&d=3"},
      // A DC view's cos φ and connection are none of the link's.
      {"dc",
       {false, A{"0,5", "12", "10", "4", "0,8"}, 0, TConnection::ctTwoPhaseNeutral},
       "1",
       "p=0%2C5&u=12&l=10&s=4&k=dc&m=0&d=1"},
      {"full stop, no precision",
       {true, A{"1.5", "220", "100", "1.5", "1"}, 0, TConnection::ctSinglePhase},
       std::nullopt,
       "p=1.5&u=220&l=100&s=1.5&c=1&k=ac&n=0&m=0"},
      {"empty inputs, nothing chosen",
       {true, A{}, -1, TConnection::ctNone},
       std::nullopt,
       "p=&u=&l=&s=&c=&k=ac&n=3&m=-1"},
      // What a defaults file may put into the inputs: every byte but the unreserved ones escaped,
      // a space as '+'.
      {"hostile texts",
       {true, A{"Мощность & =%+#?/~!'()*-._", "a b", "\t\r\n", "\xF0\x9F\x98\x80", "ё"}, 0,
        TConnection::ctTwoPhaseNeutral},
       "2",
       "p=%D0%9C%D0%BE%D1%89%D0%BD%D0%BE%D1%81%D1%82%D1%8C+%26+%3D%25%2B%23%3F%2F%7E%21%27%28%29*-."
       "_"
       "&u=a+b&l=%09%0D%0A&s=%F0%9F%98%80&c=%D1%91&k=ac&n=1&m=0&d=2"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WriteSharedLink(MainViewLink(c.inputs, c.precision)), c.fragment) << c.name;
  }
}

TSharedLink Link(bool ac, std::array<std::optional<std::string>, 5> texts,
                 TConnection connection = TConnection::ctSinglePhase, int material = 0,
                 std::optional<std::string> precision = std::nullopt) {
  return {ac, std::move(texts), connection, material, std::move(precision)};
}

// Every link that the reader can give is written into a fragment that it reads back as it was;
// a link that holds what the page could not have written reads as nothing, and no text of it
// spills into another key.
TEST_F(SharedLinkTest, ReadsBackWhatItWrites) {
  const std::string longest(kSharedLinkLimit - std::string_view("p=&k=ac&n=0&m=0").size(), '1');
  const std::nullopt_t none = std::nullopt;
  const struct {
    const char* name;
    TSharedLink link;
    bool reads;
  } kCases[] = {
      {"every field",
       Link(true, {"2,5", "220", "75,5", "2,5", "0,9"}, TConnection::ctThreePhase, 1, "3"), true},
      {"dc", Link(false, {"0,5", "12", "10", "4", none}, TConnection::ctSinglePhase, 1, "0"), true},
      {"dc with a connection",
       Link(false, {"1", none, none, none, none}, TConnection::ctThreePhase), true},
      {"dc with cos phi", Link(false, {none, none, none, none, "0,9"}), true},
      {"no texts", Link(true, {}), true},
      {"some texts", Link(true, {none, "380", none, ",5", none}, TConnection::ctTwoPhaseNeutral),
       true},
      {"the longest", Link(true, {longest, none, none, none, none}), true},
      {"one byte longer", Link(true, {longest + "1", none, none, none, none}), false},
      // The precision goes as it is given, whatever it holds.
      {"cyrillic precision", Link(true, {}, TConnection::ctSinglePhase, 0, "два знака"), true},
      {"precision of delimiters", Link(true, {}, TConnection::ctSinglePhase, 0, "&k=dc&=#%+ %2B"),
       true},
      {"empty precision", Link(true, {}, TConnection::ctSinglePhase, 0, ""), true},
      {"long precision", Link(true, {}, TConnection::ctSinglePhase, 0, std::string(600, '&') + "я"),
       true},
      {"too long precision", Link(true, {}, TConnection::ctSinglePhase, 0, std::string(700, '&')),
       false},
      // Texts that the inputs' rules refuse, some of them the rest of a fragment if unescaped.
      {"a key in a text", Link(true, {"1&u=220", none, none, none, none}), false},
      {"a fragment in a text", Link(true, {"1#u=2", none, none, none, none}), false},
      {"an escape in a text", Link(true, {"%31", none, none, none, none}), false},
      {"a plus in a text", Link(true, {"1+1", none, none, none, none}), false},
      {"cyrillic text", Link(true, {"один", none, none, none, none}), false},
      {"empty text", Link(true, {"", none, none, none, none}), false},
      {"no connection", Link(true, {}, TConnection::ctNone), false},
      {"no material", Link(true, {}, TConnection::ctSinglePhase, -1), false},
      {"a third material", Link(true, {}, TConnection::ctSinglePhase, 2), false},
  };
  for (const auto& c : kCases) {
    const std::string fragment = WriteSharedLink(c.link);
    const std::optional<TSharedLink> read = ReadSharedLink(fragment);
    if (c.reads) {
      EXPECT_EQ(read, c.link) << c.name << ": " << fragment;
    } else {
      EXPECT_FALSE(read) << c.name << ": " << fragment;
    }
  }
}

TEST_F(SharedLinkTest, ReadsBackTheFullStopsOfItsSeparator) {
  SetDecimalSeparator(U'.');
  const TSharedLink link = Link(true, {"1.5", "220", ".5", "1.5", "1"});
  EXPECT_EQ(WriteSharedLink(link), "p=1.5&u=220&l=.5&s=1.5&c=1&k=ac&n=0&m=0");
  EXPECT_EQ(ReadSharedLink(WriteSharedLink(link)), link);
}

class TLinkView : public TMainView {
 public:
  bool Ac = true;
  int Switches = 0;
  std::array<std::string, 5> Texts = {"d0", "d1", "d2", "d3", "d4"};
  int Material = -1;
  TConnection Connection = TConnection::ctNone;

  bool ShowsAc() override { return Ac; }
  void SetKind(bool ac) override {
    Ac = ac;
    ++Switches;
  }
  void SetInputText(TInputField field, const std::string& text) override {
    Texts[static_cast<std::size_t>(field)] = text;
  }
  void SetMaterialIndex(int index) override { Material = index; }
  void SetConnection(TConnection connection) override { Connection = connection; }
  void LoadShownDefaults() override {}
  void HideCurrentLabel() override {}
  void ClearResults() override {}
};

TEST_F(SharedLinkTest, OpensIntoTheMainWindowKeepingTheTextsItLacks) {
  TLinkView view;
  OpenSharedLink(view, *ReadSharedLink("p=3&s=4&k=dc&n=1&m=1"));
  EXPECT_FALSE(view.Ac);
  EXPECT_EQ(view.Switches, 1);
  EXPECT_EQ(view.Texts, (std::array<std::string, 5>{"3", "d1", "d2", "4", "d4"}));
  EXPECT_EQ(view.Connection, TConnection::ctTwoPhaseNeutral);
  EXPECT_EQ(view.Material, 1);
  OpenSharedLink(view, *ReadSharedLink("k=dc"));
  EXPECT_EQ(view.Switches, 1);  // the kind shown already: its defaults are not loaded again
}

}  // namespace
}  // namespace vd

// A shared link's fragment as the page reads it: what a link the page wrote opens, and that a
// damaged or hostile one opens nothing.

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

// The five help boxes of the enforcement-tools window: four info buttons and
// the module help, each with its exact text and caption.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "support/HelpBoxes.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::HelpCase;

// Info buttons 1 to 4, then "Nápověda" > "O modulu".
const HelpCase kHelpCases[] = {
    {"Úroveň zavádění nástrojů",
     "Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte vhodné "
     "nástroje prosazování.",
     "Nápověda k položce"},
    {"Přímo ovlivněný subjekt",
     "Zvolte subjekt, na který mají být prioritní zacílené nástroje "
     "prosazování.",
     "Nápověda k položce"},
    {"Procesní fáze uplatnení",
     "Vyberte fázi zavádění systému HDV, při které se mají nástroje "
     "především uplatňovat.",
     "Nápověda k položce"},
    // A second paragraph after an empty line, Czech quotation marks and an
    // en dash.
    {"Typ rozvojových ploch",
     "Vyberte převládající kategorii funkčního typu rozvojové plochy, např. "
     "určenou územním plánem.\n\nV obecné terminologii je občanská "
     "vybavenost (plochy občanského vybavení) poměrně širokou kategorií. V "
     "rámci SLQ je uvažována pouze \u201EObčanská vybavenost \u2013 "
     "komerční\u201C.",
     "Nápověda k položce"},
    // The window's title between straight double quotation marks.
    {"O modulu",
     "Modul slouží k výběru vhodných nástrojů, kterými je doporučeno "
     "prosazovat efektivní opatření HDV.",
     "O modulu \"Nástroje prosazování\""},
};

// The fixture supplies no window; each test opens its own with openWindow.
class ProsazovaniHelp : public slq::test::WindowTest {};

// Builds the triggers in kHelpCases order: info buttons 1 to 4, then the menu item, so trigger i
// opens help box i.
std::vector<std::function<void()>> helpTriggers(prosazovani* w) {
  std::vector<std::function<void()>> triggers;
  for (wxButton* button : infoButtons(w))
    triggers.push_back([button] { click(button); });
  triggers.push_back([w] { menu(w, w->MenuItem1); });
  return triggers;
}

TEST_F(ProsazovaniHelp, EveryBoxShowsItsTextAndCaptionBeforeAnyChoice) {
  prosazovani* w = openWindow<prosazovani>();
  slq::test::expectHelpBoxes(helpTriggers(w), kHelpCases);
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_FALSE(button->IsEnabled());
  // "%" is the text of every score label before any ranking.
  EXPECT_EQ(labelsShown(w), std::vector<std::string>(18, "%"));
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

TEST_F(ProsazovaniHelp, BoxesOpenAgainAndAgainAndChangeNothing) {
  prosazovani* w = openWindow<prosazovani>();
  // Two picks enable the grid and rank it, so the help boxes are checked against a window that has
  // results.
  pick(w, 1, 2);
  pick(w, 4, 4);
  const std::vector<int> tools = itemsShown(w);
  const std::vector<std::string> labels = labelsShown(w);
  const std::vector<std::string> tips = tooltipsShown(w);
  // The copy keeps the values from before the help boxes open.
  const arma::mat values = w->EvaluMat;

  // Two rounds show that each box opens again after it has been closed.
  for (int round = 0; round < 2; ++round)
    slq::test::expectHelpBoxes(helpTriggers(w), kHelpCases);

  EXPECT_EQ(itemsShown(w), tools);
  EXPECT_EQ(labelsShown(w), labels);
  EXPECT_EQ(tooltipsShown(w), tips);
  EXPECT_TRUE(arma::approx_equal(w->EvaluMat, values, "absdiff", 0));
  EXPECT_EQ(w->Choice1->GetSelection(), 2);
  EXPECT_EQ(w->Choice4->GetSelection(), 4);
  // Opening the help boxes leaves myFILE empty.
  EXPECT_TRUE(w->myFILE.empty());
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_TRUE(button->IsEnabled());
}

}  // namespace

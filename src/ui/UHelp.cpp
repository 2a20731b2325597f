/*
 * Builds the help window's labels and picture at fixed places in the constructor, then sets its
 * position from the main window in FormCreate. Closing it asks for the form to be freed and clears
 * the main window's HelpShown, while the destructor clears Form2. Form1 must exist at both
 * creation and closing.
 */
#include "ui/UHelp.h"

#include <QPixmap>
#include <iterator>

#include "platform/qt/Fonts.h"
#include "platform/qt/Images.h"
#include "texts/WindowTexts.h"
#include "ui/Labels.h"
#include "ui/UMain.h"

namespace vd {

TForm2* Form2 = nullptr;

namespace {

constexpr int kClientWidth = 338;
constexpr int kClientHeight = 147;
// Where the help window opens, from the main window's outer frame.
constexpr int kOffsetLeft = 327;
constexpr int kOffsetTop = 242;

struct THelpLabel {
  // A pointer to member, so the constant table can name the field that receives each label before
  // any window exists.
  QLabel* TForm2::*label;
  QRect geometry;
  bool wrapped;
};

// In the order of texts::kHelpLabels, which gives their texts.
const THelpLabel kLabels[] = {
    {&TForm2::Label1, {80, 16, 231, 39}, true},
    {&TForm2::Label2, {80, 64, 236, 26}, true},
    {&TForm2::Label3, {168, 107, 147, 13}, false},
    {&TForm2::Label4, {232, 123, 83, 13}, false},
};
// The constructor reads both tables with one index, so a label added to only one of them stops the
// build.
static_assert(std::size(kLabels) == std::size(texts::kHelpLabels));

constexpr QRect kImageBox{16, 17, 49, 49};

}  // namespace

TForm2::TForm2() {
  setWindowTitle(QString::fromUtf8(texts::kHelpTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Client()->setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));

  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    const THelpLabel& row = kLabels[i];
    auto* label = new QLabel(QString::fromUtf8(texts::kHelpLabels[i].text), Client());
    this->*row.label = label;
    label->setGeometry(row.geometry);
    label->setWordWrap(row.wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapped label keeps its box from the table, since that width decides where its lines
    // break.
    if (!row.wrapped) AutoSize(label);
  }

  Image1 = new QLabel(Client());
  Image1->setGeometry(kImageBox);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The height is multiplied before it is divided: 33 * 49 / 34 is 1617 / 34, cut to 47, while 33
  // / 34 taken first would give 0.
  const QPixmap picture = ReadPng(QStringLiteral(":/voltdrop/cable.png"));
  // Scaled to the box's width, proportions kept, the height cut to whole pixels: 34 x 33 is
  // drawn 49 x 47.
  Image1->setPixmap(picture.scaled(kImageBox.width(),
                                   picture.height() * kImageBox.width() / picture.width(),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

  SetClientSize(kClientWidth, kClientHeight);
  SetFormStyle(TFormStyle::fsStayOnTop);
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::FormCreate() {
  // With the main window at left 466 and top 131, this one opens at left 793 and top 373.
  SetTop(Form1->Top() + kOffsetTop);
  SetLeft(Form1->Left() + kOffsetLeft);
}

void TForm2::FormClose(TCloseAction& action) {
  action = TCloseAction::caFree;
  Form1->HelpShown = false;
}

}  // namespace vd

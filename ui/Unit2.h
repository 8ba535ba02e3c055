#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conversion/footprint_chooser.h"
#include "ui/combo_box_footprint_list.h"
#include "ui/dialog_keys.h"
#include "ui/part_telling.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ferrovane::ui {
class FootprintView;
}  // namespace ferrovane::ui

// The footprint selection dialog. It holds the footprint list (the items of
// ComboBox1) and the current footprint text (its edit text), and is the
// converter's chooser: asked once for every component.
class TForm2 final : public QDialog, public ferrovane::FootprintChooser {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shows the prompt and waits for the user; "Stop" or the close box stop
  // the conversion, "OK" or Enter answer the combo box's text.
  std::optional<std::string> ChooseFootprint(const ferrovane::FootprintQuestion& question) override;

  ferrovane::ui::ComboBoxFootprintList& footprintList() { return footprintList_; }

  // A conversion starts: the answers given for every part of a part type
  // belong to the conversion before.
  void BeginConversion();

  QLabel* Label1;
  QComboBox* ComboBox1;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label2;        // the pins the part uses
  QLabel* Label3;        // the part's pins that the footprint has no pad for
  QCheckBox* CheckBox1;  // only footprints with a pad for every pin
  QCheckBox* CheckBox2;  // the same answer for every part of this part type
  ferrovane::ui::FootprintView* PaintBox1;

 public slots:
  void Button1Click();
  void Button2Click();
  // The close box ends a modal showing with mrCancel.
  void reject() override;

 protected:
  // Sees the keys typed in the combo box: in the box itself, its edit field
  // or its opened list, wherever the focus is.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every showing starts in the combo box with its text selected, and its
  // list on the entry that equals the text.
  void showEvent(QShowEvent* event) override;
  // The prompt is fitted to the dialog's new width.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ComboBox1KeyPress(int key);
  // Key repeats that answer nothing: every repeated Enter, since one press
  // answers one component, and the repeats of a key pressed before this
  // showing, which were meant for the component before.
  bool IsStaleRepeat(const QKeyEvent* event);
  // Shows the prompt whole where it fits; a longer one is shortened in the
  // middle and shown whole as the label's tooltip.
  void ShowPrompt();
  // Makes the list's current entry the one equal to the text, so that the
  // opened list and the arrow keys start from it; the text stays as it is.
  void FollowText();
  // The question's part: its pins, and what the alike parts' box says.
  void ShowPart(const ferrovane::FootprintQuestion& question);
  // Forgets the part once it is answered, so that View Library shows none.
  void ForgetPart();
  // Draws the footprint the text names, or the one under the opened list's
  // highlight, and names the part's pins it has no pad for.
  void ShowFootprint();
  // Tells assistive technology the part's lines: its pins, then how the
  // footprint fits them.
  void TellPart();
  // Says how the footprint fits once the text has settled, where that
  // changed since it was last told.
  void SayFit();
  // Keeps in the list only the footprints with a pad for every pin, while
  // CheckBox1 is checked and the part's pins are known.
  void FilterList();

  // The part being asked for: its pins in the nets, when the source was read
  // for them.
  std::optional<std::vector<std::string>> pins_;
  std::string designator_;
  // How the footprint shown fits the part: the pins it has no pad for, that
  // it has one for every pin, or why there is no footprint to fit; and the
  // fit last told, with the question or since.
  QString fit_;
  QString toldFit_;
  QTimer* fitSettles_;
  ferrovane::ui::PartTelling partTelling_;
  // The row under the opened list's highlight; -1 while the list is closed.
  int highlighted_ = -1;
  // An Enter pressed in this showing, whose release answers where answers
  // come on the release.
  bool enterPressed_ = false;
  // Answers for every later part of a part type, in this conversion.
  std::map<std::string, std::string, std::less<>> sameAnswers_;

  QString prompt_;
  ferrovane::ui::EnterRepeats* enterRepeats_;
  // The keys pressed afresh during this showing.
  QSet<int> freshKeys_;

  ferrovane::ui::ComboBoxFootprintList footprintList_;
};

extern TForm2* Form2;

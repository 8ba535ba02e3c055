#pragma once

#include <QStringList>

#include "library/footprint_list.h"

class QComboBox;
class QStringListModel;

namespace ferrovane::ui {

// The footprint list kept in a combo box: its items are the entries, its
// edit text the current footprint text. The items live in a string list
// model, so a whole library read is one model reset, whatever the list's
// length. The edit text is kept across such
// resets: it is the user's, and changes only when set.
class ComboBoxFootprintList final : public FootprintList {
 public:
  explicit ComboBoxFootprintList(QComboBox* comboBox);

  std::vector<std::string> Entries() const override;
  void ReplaceEntries(std::vector<std::string> entries) override;

  std::string CurrentText() const override;
  void SetCurrentText(const std::string& text) override;

  // Empties the list and the text.
  void Clear();

 private:
  void SetItems(const QStringList& items);

  QComboBox* comboBox_;
  QStringListModel* model_;
};

}  // namespace ferrovane::ui

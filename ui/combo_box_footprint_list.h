#pragma once

#include <QStringList>
#include <functional>
#include <string_view>

#include "library/footprint_list.h"

class QComboBox;
class QStringListModel;

namespace ferrovane::ui {

// The footprint list kept in a combo box: its items are the entries' names,
// its edit text the current footprint text. The items live in a string list
// model, so a whole library read is one model reset, whatever the list's
// length; the entries, with the footprints behind them, are kept alongside,
// row for row. The edit text is kept across such resets: it is the user's,
// and changes only when set.
class ComboBoxFootprintList final : public FootprintList {
 public:
  explicit ComboBoxFootprintList(QComboBox* comboBox);

  std::vector<FootprintEntry> Entries() const override { return entries_; }
  void ReplaceEntries(std::vector<FootprintEntry> entries) override;

  std::string CurrentText() const override;
  void SetCurrentText(const std::string& text) override;

  // Empties the list and the text.
  void Clear();

  // The footprint behind the combo box's item `row`; null for a row without
  // a drawing, or no such row.
  const Footprint* FootprintAt(int row) const;
  // The footprint behind a name as the converter takes it (up to its first
  // space, ASCII case ignored); null for a name no entry with a drawing has.
  const Footprint* FootprintNamed(std::string_view name) const;
  // The entry behind such a name, with a drawing where one has it; null when
  // no entry has the name.
  const FootprintEntry* EntryNamed(std::string_view name) const;

  // The combo box shows only the entries the test passes, all of them
  // without one. The list itself keeps every entry, and so does every later
  // read until the test is taken away.
  using EntryTest = std::function<bool(const FootprintEntry&)>;
  void ShowOnly(EntryTest test);

 private:
  // Puts the entries that pass the test into the combo box.
  void ShowEntries();
  void SetItems(const QStringList& items);

  QComboBox* comboBox_;
  QStringListModel* model_;
  std::vector<FootprintEntry> entries_;
  EntryTest test_;
  // For each item of the combo box, its entry's index; empty while every
  // entry is shown.
  std::vector<std::size_t> shown_;
};

}  // namespace ferrovane::ui

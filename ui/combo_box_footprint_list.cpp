/*
 * Keeps the full list of footprint entries and mirrors into a combo box the names of those that
 * pass an optional test. Replacing the entries or the test rebuilds the names and the row index
 * together, then resets the model with the edit text preserved. Lookups by row follow what is
 * shown, while lookups by name search the hidden entries too.
 */
#include "ui/combo_box_footprint_list.h"

#include <QComboBox>
#include <QStringListModel>

#include "library/footprint_library.h"
#include "ui/footprint_list_model.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

// The combo box owns the model, so this object must not be used once the box is destroyed.
ComboBoxFootprintList::ComboBoxFootprintList(QComboBox* comboBox)
    : comboBox_(comboBox), model_(new FootprintListModel(comboBox)) {
  comboBox_->setModel(model_);
}

void ComboBoxFootprintList::ReplaceEntries(std::vector<FootprintEntry> entries) {
  entries_ = std::move(entries);
  ShowEntries();
}

void ComboBoxFootprintList::ShowOnly(EntryTest test) {
  // Taking away a test that was never set changes nothing: no model reset.
  if (!test && !test_) return;
  // The test is kept and run again at every ReplaceEntries, so whatever it captures must stay
  // valid until it is replaced.
  test_ = std::move(test);
  ShowEntries();
}

void ComboBoxFootprintList::ShowEntries() {
  QStringList items;
  shown_.clear();
  if (!test_) {
    items.reserve(static_cast<qsizetype>(entries_.size()));
    for (const auto& entry : entries_) items.append(ToQString(entry.name));
  } else {
    // With three entries of which the first and third pass, shown_ becomes {0, 2}, and row 1 of
    // the combo box leads to entry 2.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!test_(entries_[i])) continue;
      items.append(ToQString(entries_[i].name));
      shown_.push_back(i);
    }
  }
  SetItems(items);
}

std::string ComboBoxFootprintList::CurrentText() const { return ToBytes(comboBox_->currentText()); }

void ComboBoxFootprintList::SetCurrentText(const std::string& text) {
  comboBox_->setEditText(ToQString(text));
}

// The test stays set and filters the next entries as well. The text is cleared last because
// SetItems puts the old one back.
void ComboBoxFootprintList::Clear() {
  entries_.clear();
  shown_.clear();
  SetItems({});
  comboBox_->setEditText(QString());
}

const Footprint* ComboBoxFootprintList::FootprintAt(int row) const {
  if (row < 0 || row >= comboBox_->count()) return nullptr;
  const auto item = static_cast<std::size_t>(row);
  return entries_[test_ ? shown_[item] : item].footprint.get();
}

const Footprint* ComboBoxFootprintList::FootprintNamed(std::string_view name) const {
  return FindFootprint(entries_, name);
}

const FootprintEntry* ComboBoxFootprintList::EntryNamed(std::string_view name) const {
  return FindEntry(entries_, name);
}

void ComboBoxFootprintList::SetItems(const QStringList& items) {
  // A model reset makes the combo box pick an item and show its text.
  const QString text = comboBox_->currentText();
  model_->setStringList(items);
  comboBox_->setEditText(text);
}

}  // namespace ferrovane::ui

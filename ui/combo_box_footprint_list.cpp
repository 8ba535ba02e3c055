#include "ui/combo_box_footprint_list.h"

#include <QComboBox>
#include <QStringListModel>

#include "library/footprint_library.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

ComboBoxFootprintList::ComboBoxFootprintList(QComboBox* comboBox)
    : comboBox_(comboBox), model_(new QStringListModel(comboBox)) {
  comboBox_->setModel(model_);
}

void ComboBoxFootprintList::ReplaceEntries(std::vector<FootprintEntry> entries) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const auto& entry : entries) items.append(ToQString(entry.name));
  entries_ = std::move(entries);
  SetItems(items);
}

std::string ComboBoxFootprintList::CurrentText() const { return ToBytes(comboBox_->currentText()); }

void ComboBoxFootprintList::SetCurrentText(const std::string& text) {
  comboBox_->setEditText(ToQString(text));
}

void ComboBoxFootprintList::Clear() {
  entries_.clear();
  SetItems({});
  comboBox_->setEditText(QString());
}

const Footprint* ComboBoxFootprintList::FootprintAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return nullptr;
  return entries_[static_cast<std::size_t>(row)].footprint.get();
}

const Footprint* ComboBoxFootprintList::FootprintNamed(std::string_view name) const {
  return FindFootprint(entries_, name);
}

void ComboBoxFootprintList::SetItems(const QStringList& items) {
  // A model reset makes the combo box pick an item and show its text.
  const QString text = comboBox_->currentText();
  model_->setStringList(items);
  comboBox_->setEditText(text);
}

}  // namespace ferrovane::ui

#include "ui/combo_box_footprint_list.h"

#include <QComboBox>
#include <QStringListModel>

#include "ui/text_codec.h"

namespace ferrovane::ui {

ComboBoxFootprintList::ComboBoxFootprintList(QComboBox* comboBox)
    : comboBox_(comboBox), model_(new QStringListModel(comboBox)) {
  comboBox_->setModel(model_);
}

std::vector<std::string> ComboBoxFootprintList::Entries() const {
  const QStringList items = model_->stringList();
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(items.size()));
  for (const QString& item : items) entries.push_back(ToBytes(item));
  return entries;
}

void ComboBoxFootprintList::ReplaceEntries(std::vector<std::string> entries) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const auto& entry : entries) items.append(ToQString(entry));
  SetItems(items);
}

std::string ComboBoxFootprintList::CurrentText() const { return ToBytes(comboBox_->currentText()); }

void ComboBoxFootprintList::SetCurrentText(const std::string& text) {
  comboBox_->setEditText(ToQString(text));
}

void ComboBoxFootprintList::Clear() {
  SetItems({});
  comboBox_->setEditText(QString());
}

void ComboBoxFootprintList::SetItems(const QStringList& items) {
  // A model reset makes the combo box pick an item and show its text.
  const QString text = comboBox_->currentText();
  model_->setStringList(items);
  comboBox_->setEditText(text);
}

}  // namespace ferrovane::ui

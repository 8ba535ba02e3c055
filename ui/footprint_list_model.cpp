/*
 * Answers the accessible-text role with the display text less its trailing spaces, and leaves
 * other roles to the base model.
 */
#include "ui/footprint_list_model.h"

namespace ferrovane::ui {

QVariant FootprintListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::AccessibleTextRole) return QStringListModel::data(index, role);
  QString name = QStringListModel::data(index, Qt::DisplayRole).toString();
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name;
}

}  // namespace ferrovane::ui

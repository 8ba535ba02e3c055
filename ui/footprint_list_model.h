#pragma once

#include <QStringListModel>

namespace ferrovane::ui {

// The combo box's items: the footprint names as the library gives them,
// padded to twelve characters, which is what the target is written with.
// Assistive technology is told each name without its padding, which a
// screen reader would otherwise read out as blanks.
class FootprintListModel final : public QStringListModel {
  Q_OBJECT

 public:
  using QStringListModel::QStringListModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace ferrovane::ui

#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: program name, version and icon.
class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Declared before the labels because their initialisers use it as parent.
  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Comments;
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Texts longer than the designed ones wrap, and the box grows to hold them.
  void FitTexts();
};

extern TAboutBox* AboutBox;

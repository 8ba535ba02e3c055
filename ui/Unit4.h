#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// The help window: how to use the program, in a fixed text.
class TForm4 final : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  QTextEdit* RichEdit1;
  QPushButton* Button1;

 public slots:
  void Button1Click();
};

extern TForm4* Form4;

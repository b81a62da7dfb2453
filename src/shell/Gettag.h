// A diagnostic window for people who test the program: reads and writes one cell of
// the field store by field number. It shows every field, the tax file number included,
// so only the help-desk command opens it; it is not registered for creation by name.
#pragma once

#include <QtWidgets/QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TTaxButton;

class TfrmGetTag : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGetTag(QWidget* parent = nullptr);

    QLineEdit* edtTag = nullptr;
    QLineEdit* edtValue = nullptr;
    QCheckBox* chkCheckDataType = nullptr;
    QCheckBox* chkRefresh = nullptr;
    QRadioButton* radNumeric = nullptr;
    QRadioButton* radCurrency = nullptr;
    QRadioButton* radCurrencyCnt = nullptr;
    QRadioButton* radCheckBox = nullptr;
    QRadioButton* radString = nullptr;
    QRadioButton* radSmallStr = nullptr;
    QRadioButton* radUndefined = nullptr;
    QRadioButton* radList = nullptr;
    QRadioButton* radWorksheet = nullptr;
    TTaxButton* btnGetIt = nullptr;
    TTaxButton* btnSetIt = nullptr;
    TTaxButton* btnClose = nullptr;

public slots:
    void btnGetItClick();
    void btnSetItClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The field number typed; shows "Invalid Tag" and answers 0 when there is none.
    int TypedTag();
    // The radio button of a field kind; nullptr for kind 0 and unknown kinds.
    QRadioButton* KindButton(int kind) const;

    QButtonGroup* grpKind = nullptr;
};

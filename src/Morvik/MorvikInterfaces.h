// What every field-bound control shares: the binding interface, the field number the
// host binds by, the hint pop-up calls and the describe-yourself key.
#pragma once

#include <QtCore/QString>
#include <QtCore/Qt>

#include <functional>

class QObject;
class QWidget;

// Text alignment of the controls.
enum TAlignment : unsigned char { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The controls' event slots, as screens assign them. A key handler consumes the key by
// setting both the key and the character to 0.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TKeyEvent = std::function<void(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)>;

// The binding interface of the field-bound controls. The field id is kept beside the
// tag; the host binds by the tag, never by the field id.
class IQarnCtrl {
public:
    virtual ~IQarnCtrl() = default;
    virtual int GetKVOFieldId() const = 0;
    virtual void SetKVOFieldId(int value) = 0;
    virtual QString GetHint() const = 0;
    virtual void SetHint(const QString& value) = 0;
    virtual QString GetVIText() const = 0;
    virtual void SetVIText(const QString& value) = 0;
};

// The fields behind IQarnCtrl and the tag, for a control class to inherit beside its
// widget base. Each control declares Q_PROPERTY(int Tag READ Tag WRITE SetTag) so the
// host reaches the tag of any control by the property name.
class TQarnCtrlBinding : public IQarnCtrl {
public:
    int GetKVOFieldId() const override { return fKVOFieldId; }
    void SetKVOFieldId(int value) override;
    QString GetHint() const override { return fHint; }
    void SetHint(const QString& value) override { fHint = value; }
    QString GetVIText() const override { return fVIText; }
    void SetVIText(const QString& value) override { fVIText = value; }

    // The number of the return field the control edits (1..3045); 0 when unbound.
    int Tag() const { return fTag; }
    void SetTag(int value) { fTag = value; }

protected:
    int fKVOFieldId = -1;
    QString fHint;
    QString fVIText;
    int fTag = 0;
};

// The tag of any control: the "Tag" property of our own controls, or a dynamic
// property of the same name on a platform control. 0 when it has none.
int ControlTag(const QObject* control);
void SetControlTag(QObject* control, int tag);

// Shared helpers of the controls; never instantiated.
class IQarnCtrlCommonInterfaceMethods {
public:
    IQarnCtrlCommonInterfaceMethods() = delete;

    static int SetKVOFieldIdRange(int value);
    static void ShowHint(QWidget* sender, const QString& hintText, float x, float y);
    static void ShowHint(QWidget* sender, const QString& hintText, int maxHintWidth, float x, float y);
    static void HideHint(QWidget* sender);
    // Ctrl+T (Cmd+T, which is Meta+T here) alone asks a control to describe itself: the
    // key is consumed (key and character cleared) and the answer is true.
    static bool VIKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
};

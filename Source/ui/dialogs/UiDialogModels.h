// Declarative descriptions of a message dialog: its buttons, their list and the dialog window.
// Every property write stores the value and emits its change signal, changed or not; nothing
// is validated. GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQuickWindow>
#include <QString>

// One button: its theme size and colour entries (null: the dialog's defaults) and its text.
class UiDialogButtonModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* pSize READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QObject* pColor READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString pText READ text WRITE setText NOTIFY textChanged)

public:
    explicit UiDialogButtonModel(QObject* parent = nullptr);

    QObject* size() const { return size_; }
    QObject* color() const { return color_; }
    QString text() const { return text_; }
    void setSize(QObject* size);
    void setColor(QObject* color);
    void setText(const QString& text);

signals:
    void sizeChanged();
    void colorChanged();
    void textChanged();
    void clicked(); // emitted by the dialog's QML when the button is pressed

private:
    QObject* size_ = nullptr;
    QObject* color_ = nullptr;
    QString text_;
};

// The buttons of a dialog in display order; it does not own them.
class UiDialogButtonModelList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UiDialogButtonModel> pButtons READ buttons NOTIFY buttonsChanged)

public:
    explicit UiDialogButtonModelList(QObject* parent = nullptr);

    QQmlListProperty<UiDialogButtonModel> buttons();
    const QList<UiDialogButtonModel*>& buttonList() const { return buttons_; }
    void appendButton(UiDialogButtonModel* button);

signals:
    void buttonsChanged(); // not emitted by the list operations

private:
    QList<UiDialogButtonModel*> buttons_;
};

// The window of a message dialog. pOwnership tells who owns it: 1 when the QML engine (the
// JavaScript side) does, else 0.
class UiDialogWindow : public QQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(int pDialogType READ dialogType WRITE setDialogType NOTIFY dialogTypeChanged)
    Q_PROPERTY(
        UiDialogButtonModelList* pButtonsList READ buttonsList WRITE setButtonsList NOTIFY buttonsListChanged)
    Q_PROPERTY(QString pSubtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString pDescription READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString pNotice READ notice WRITE setNotice NOTIFY noticeChanged)
    Q_PROPERTY(QString pDialogImageSource READ dialogImageSource WRITE setDialogImageSource NOTIFY
            dialogImageSourceChanged)
    Q_PROPERTY(QString pCheckBoxText READ checkBoxText WRITE setCheckBoxText NOTIFY checkBoxTextChanged)
    Q_PROPERTY(bool pCheckBoxState READ checkBoxState WRITE setCheckBoxState NOTIFY checkBoxStateChanged)
    Q_PROPERTY(QString pHyperlink READ hyperlink WRITE setHyperlink NOTIFY hyperlinkChanged)
    Q_PROPERTY(
        bool pCloseBtnVisible READ closeBtnVisible WRITE setCloseBtnVisible NOTIFY closeBtnVisibleChanged)
    Q_PROPERTY(int pOwnership READ ownership)

public:
    explicit UiDialogWindow(QWindow* parent = nullptr);

    int dialogType() const { return dialogType_; }
    UiDialogButtonModelList* buttonsList() const { return buttonsList_; }
    QString subtitle() const { return subtitle_; }
    QString description() const { return description_; }
    QString notice() const { return notice_; }
    QString dialogImageSource() const { return dialogImageSource_; }
    QString checkBoxText() const { return checkBoxText_; }
    bool checkBoxState() const { return checkBoxState_; }
    QString hyperlink() const { return hyperlink_; }
    bool closeBtnVisible() const { return closeBtnVisible_; }
    int ownership() const;

    void setDialogType(int type);
    void setButtonsList(UiDialogButtonModelList* list);
    void setSubtitle(const QString& text);
    void setDescription(const QString& text);
    void setNotice(const QString& text);
    void setDialogImageSource(const QString& source);
    void setCheckBoxText(const QString& text);
    void setCheckBoxState(bool checked);
    void setHyperlink(const QString& text);
    void setCloseBtnVisible(bool visible);

signals:
    void dialogTypeChanged();
    void buttonsListChanged();
    void subtitleChanged();
    void descriptionChanged();
    void noticeChanged();
    void dialogImageSourceChanged();
    void checkBoxTextChanged();
    void checkBoxStateChanged();
    void hyperlinkChanged();
    void closeBtnVisibleChanged();
    void closeClicked();
    void hyperlinkClicked();
    void closed();

protected:
    bool event(QEvent* event) override;

private:
    int dialogType_ = 1;
    UiDialogButtonModelList* buttonsList_;
    QString subtitle_;
    QString description_;
    QString notice_;
    QString dialogImageSource_;
    QString checkBoxText_;
    bool checkBoxState_ = false;
    QString hyperlink_;
    bool closeBtnVisible_ = true;
};

#pragma once

#include "controller/row_marks.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class AppText;
class ElidedLabel;
class ImportController;
class PreviewImages;
class QGridLayout;
class QLabel;
class QPushButton;

namespace detail {

// One shot on the card as a picture, with its folder, time and size; for a choice among same-named
// shots, a tag ("Newest", "Chosen") and the button that chooses it.
class PreviewCard : public QWidget {
    Q_OBJECT

public:
    PreviewCard(const QList<CardFile> &files, QSize pictureSize, const AppText &text,
                QWidget *parent = nullptr);

    // The file whose picture is shown: the image file of the shot if it has one (it reads fastest).
    const CardFile &shown() const { return m_shown; }
    const QList<CardFile> &files() const { return m_files; }
    // Shows the picture: none while it loads, a null image when the file has none.
    void setImage(const std::optional<QImage> &image, const QString &unavailable);
    // True once a picture (or the word that there is none) is shown.
    bool loaded() const { return m_loaded; }
    void setTag(const QString &tag);
    QLabel *tagLabel() const { return m_tag; }
    // Offers the choice of this shot.
    void setChoice(const QString &label, std::function<void()> choose, bool enabled);
    QPushButton *chooseButton() const { return m_choose; }

private:
    QList<CardFile> m_files;
    CardFile m_shown;
    QSize m_pictureSize;
    QLabel *m_picture;
    QLabel *m_tag;
    QPushButton *m_choose;
    bool m_loaded = false;
};

} // namespace detail

// The pane beside the table that shows the selected row's card files as pictures, as the plan made
// ahead found them. Where same-named shots wait for the photographer, it shows them side by side and
// lets the photographer choose one, or all. The pictures are loaded by `PreviewImages`, off the
// window's thread.
class PreviewPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int paneWidth = 320;
    // Room for a picture and its lines, or two shots side by side with their choices.
    static constexpr int minimumHeight = 250;

    PreviewPane(ImportController &controller, PreviewImages &images, QWidget *parent = nullptr);

    // Reads the controller; rebuilds only when the selected row or its mark changed.
    void refresh();

    const QList<detail::PreviewCard *> &cards() const { return m_cards; }
    QPushButton *chooseAllButton() const { return m_chooseAll; }
    QLabel *messageLabel() const { return m_message; }

private:
    void rebuild(std::optional<qint64> rowId, const std::optional<RowMark> &mark);
    void showMessage(const QString &text);
    void pictureReady(const QString &path);

    ImportController &m_controller;
    PreviewImages &m_images;
    QLabel *m_message;
    QWidget *m_cardArea;
    QGridLayout *m_grid;
    QPushButton *m_chooseAll;
    QList<detail::PreviewCard *> m_cards;
    // What is shown: the row, its mark, whether a plan was under way and whether choices were open.
    std::optional<qint64> m_rowId;
    std::optional<RowMark> m_mark;
    bool m_planning = false;
    bool m_idle = true;
    bool m_built = false;
};

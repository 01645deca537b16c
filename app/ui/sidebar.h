#pragma once

#include <QScrollArea>

class ImportController;
class QLabel;
class QPushButton;

namespace detail {
class CheckRow;
class ExifToolStatus;
class FolderField;
class ImportArea;
class OptionsCard;
} // namespace detail

// The fixed-width column at the right: the card and destination choices, the options, the state of
// ExifTool and the import area. It holds no state of its own; refresh() reads the controller.
class Sidebar : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int fixedWidth = 330;

    explicit Sidebar(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    detail::FolderField *cardField() const { return m_card; }
    // Offers a card the system mounted in place of the chosen card folder ("Use EOS_DIGITAL").
    QPushButton *useCardButton() const { return m_useCard; }
    // Says that the chosen card was removed.
    QLabel *cardRemovedNote() const { return m_cardRemoved; }
    detail::FolderField *targetField() const { return m_target; }
    detail::FolderField *backupField() const { return m_backup; }
    detail::CheckRow *subfoldersRow() const { return m_subfolders; }
    detail::OptionsCard *optionsCard() const { return m_options; }
    detail::ExifToolStatus *exifToolStatus() const { return m_exifTool; }
    detail::ImportArea *importArea() const { return m_importArea; }

private:
    ImportController &m_controller;
    detail::FolderField *m_card;
    QLabel *m_cardRemoved;
    QPushButton *m_useCard;
    detail::CheckRow *m_subfolders;
    detail::FolderField *m_target;
    detail::FolderField *m_backup;
    detail::OptionsCard *m_options;
    detail::ExifToolStatus *m_exifTool;
    detail::ImportArea *m_importArea;
};

#include "controller/import_controller.h"

#include <QFileInfo>

void ImportController::setSourceFolder(const QString &folder) {
    if (folder != m_sourceFolder)
        clearOutcomes();
    m_sourceFolder = folder;
    m_cardRemoved = false;
    if (m_offeredCard && m_offeredCard->mountPoint == folder)
        m_offeredCard.reset();
    m_settings.setString(SettingsKey::sourceFolder, m_sourceFolder);
    notifyListeners();
}

void ImportController::useRemovableCards(RemovableCards *cards) {
    if (m_removableCards)
        disconnect(m_removableCards, nullptr, this, nullptr);
    m_removableCards = cards;
    if (!cards)
        return;
    connect(cards, &RemovableCards::cardArrived, this, &ImportController::cardArrived);
    connect(cards, &RemovableCards::cardRemoved, this, &ImportController::cardWentAway);
    for (const RemovableCard &card : cards->cards())
        cardArrived(card);
}

void ImportController::cardArrived(const RemovableCard &card) {
    if (m_readingSettings)
        return;
    if (m_sourceFolder == card.mountPoint) {
        // The card chosen before came back.
        m_cardRemoved = false;
        notifyListeners();
        return;
    }
    // A card folder that is gone (a card from an earlier day) gives way to the card just inserted.
    if (m_phase == ImportPhase::idle && (m_sourceFolder.isEmpty() || !QFileInfo(m_sourceFolder).isDir())) {
        takeCard(card);
        return;
    }
    m_offeredCard = card;
    notifyListeners();
}

void ImportController::cardWentAway(const RemovableCard &card) {
    if (m_offeredCard && m_offeredCard->mountPoint == card.mountPoint)
        m_offeredCard.reset();
    if (!m_sourceFolder.isEmpty() && card.holds(m_sourceFolder)) {
        m_cardRemoved = true;
        log(QStringLiteral("⚠️ ") + m_text.messages().logCardRemoved(card.label));
        // An import from it cannot go on: it stops as when the user stops it, with its summary.
        if (m_phase != ImportPhase::idle && !m_verifier)
            cancelImport();
    }
    notifyListeners();
}

void ImportController::useOfferedCard() {
    if (!m_offeredCard || m_phase != ImportPhase::idle)
        return;
    // A copy: taking the card clears the offer.
    const RemovableCard card = *m_offeredCard;
    takeCard(card);
}

void ImportController::takeCard(const RemovableCard &card) {
    log(QStringLiteral("💾 ") + m_text.messages().logCardInserted(card.label, card.mountPoint));
    setSourceFolder(card.mountPoint);
}

void ImportController::setEjectWhenDone(bool value) {
    m_ejectWhenDone = value;
    m_settings.setBool(SettingsKey::ejectWhenDone, value);
    notifyListeners();
}

QCoro::Task<> ImportController::ejectCard() {
    QPointer<RemovableCards> cards = m_removableCards;
    if (!cards)
        co_return;
    // A card folder that is a plain folder, not a card the system mounted, is never ejected.
    const std::optional<RemovableCard> card = co_await cards->cardHolding(m_sourceFolder);
    if (!card || !cards)
        co_return;
    const std::optional<QString> why = co_await cards->eject(*card);
    const AppLocalizations &messages = m_text.messages();
    if (why)
        log(QStringLiteral("⚠️ ") + messages.logEjectFailed(card->label, *why));
    else
        log(QStringLiteral("⏏️ ") + messages.logCardEjected(card->label));
}

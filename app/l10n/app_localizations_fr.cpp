// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

// Supplies the French wording for the interface and log of a tool that imports selected photos
// from a memory card and checks the copies against a receipt. The constructor moves the locale
// name into the AppLocalizations base. The methods are const and build their result from their
// arguments, so they may be called in any order. Texts whose grammar depends on a number ask
// usesOneForm and hold a full phrase for each form. Sizes, times and percentages arrive as
// finished text, while counts are turned into digits here. Many short texts are fragments meant to
// fit inside longer ones, such as a summary inside logFinished.
AppLocalizationsFr::AppLocalizationsFr(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

// The verb agrees with the number as well, "demande" against "demandent", so each branch holds the
// whole phrase instead of adding an ending to a shared stem.
QString AppLocalizationsFr::attentionFilter(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" demande votre attention");
    // QString::number writes plain digits with no thousands separator, so 1200 comes out as "1200
    // demandent votre attention".
    return QString::number(count) + QStringLiteral(" demandent votre attention");
}

QString AppLocalizationsFr::attentionFilterTooltip() const {
    return QStringLiteral("Afficher uniquement les lignes qui demandent votre attention");
}

QString AppLocalizationsFr::backupFolder() const {
    return QStringLiteral("Dossier de sauvegarde");
}

QString AppLocalizationsFr::badgeRaw() const {
    return QStringLiteral("RAW");
}

QString AppLocalizationsFr::brandSubtitle() const {
    return QStringLiteral("Desktop · Importer votre sélection");
}

QString AppLocalizationsFr::cancel() const {
    return QStringLiteral("Annuler");
}

// Starts in lower case and has no full stop because it is a reason that continues another
// sentence, for example after the dash in logBackupFailed. A capital or a full stop here would
// show up in the middle of such a line.
QString AppLocalizationsFr::cardFileChanged() const {
    return QStringLiteral("le fichier de la carte a changé pendant la copie");
}

// The wording asserts that two reads of the card returned different data. It therefore fits only
// after the card has really been read twice; a single failed read needs another text.
QString AppLocalizationsFr::cardReadsDiffer() const {
    return QStringLiteral("la carte a renvoyé des données différentes lors de deux lectures – la carte ou son lecteur est peut-être défectueux");
}

QString AppLocalizationsFr::cardRemoved() const {
    return QStringLiteral("La carte a été retirée");
}

QString AppLocalizationsFr::checkAgain() const {
    return QStringLiteral("Vérifier à nouveau");
}

// "ses" points back to a file named earlier in the sentence, so this clause needs a subject in
// front of it and does not stand alone.
QString AppLocalizationsFr::checkImageDataDiffers() const {
    return QStringLiteral("ses données d’image diffèrent de celles du fichier de la carte");
}

QString AppLocalizationsFr::checkIncomplete() const {
    return QStringLiteral("le fichier est incomplet");
}

// Names stars and remark together, so it does not reveal which of the two came back different.
QString AppLocalizationsFr::checkMetadataDiffers() const {
    return QStringLiteral("les étoiles et la remarque relues ne sont pas celles écrites");
}

// The name lands in the middle: "IMG_1.xmp" gives "un autre IMG_1.xmp se trouve déjà dans le
// dossier de sauvegarde". Joining with + instead of QString::arg means that a file name containing
// "%1" is shown unchanged.
QString AppLocalizationsFr::backupSidecarTaken(const QString &name) const {
    return QStringLiteral("un autre ") + name + QStringLiteral(" se trouve déjà dans le dossier de sauvegarde");
}

QString AppLocalizationsFr::checkMetadataUnreadable(const QString &reason) const {
    // The closing bracket is a single UTF-16 character, appended without building another string.
    // An empty reason would leave "()" in the message, so a reason should be supplied.
    return QStringLiteral("impossible de relire les étoiles et la remarque (") + reason + u')';
}

QString AppLocalizationsFr::choose() const {
    return QStringLiteral("Choisir");
}

QString AppLocalizationsFr::chooseBackupPlaceholder() const {
    return QStringLiteral("Facultatif\u00A0: une seconde copie de chaque photo…");
}

QString AppLocalizationsFr::chooseCardPlaceholder() const {
    return QStringLiteral("Choisir la carte ou un dossier…");
}

QString AppLocalizationsFr::chooseTargetPlaceholder() const {
    return QStringLiteral("Choisir le dossier de destination…");
}

QString AppLocalizationsFr::clear() const {
    return QStringLiteral("Vider");
}

QString AppLocalizationsFr::clearBackupFolder() const {
    return QStringLiteral("Pas de dossier de sauvegarde");
}

QString AppLocalizationsFr::clearListMessage() const {
    // The two adjacent literals are joined at compile time, and the space before the first closing
    // quote keeps "la" and "liste" apart. "Annuler" in the brackets refers to the undo command, so
    // it must stay the same word that menuUndo returns.
    return QStringLiteral("Des remarques ont été corrigées dans la liste de sélection actuelle. Vider la "
                          "liste efface aussi ces corrections (Annuler les rétablit).");
}

QString AppLocalizationsFr::clearListTitle() const {
    return QStringLiteral("Vider la liste\u00A0?");
}

QString AppLocalizationsFr::columnAuthor() const {
    return QStringLiteral("Auteur");
}

QString AppLocalizationsFr::columnCaptured() const {
    return QStringLiteral("Prise de vue");
}

// "Remarque" is the French term for the photo comment throughout these texts, including
// editComment, logCommentChanged and the metadata checks. Changing it in one place would make the
// column and the messages seem to speak of different things.
QString AppLocalizationsFr::columnComment() const {
    return QStringLiteral("Remarque");
}

QString AppLocalizationsFr::columnFile() const {
    return QStringLiteral("Fichier");
}

QString AppLocalizationsFr::columnStars() const {
    return QStringLiteral("Étoiles");
}

// The noun agrees with the number already copied, not with the total: 1 of 240 reads "1 fichier
// sur 240", and 2 of 240 reads "2 fichiers sur 240". Both arguments are qint64, so swapping them
// would compile and show a wrong progress.
QString AppLocalizationsFr::copyingFiles(qint64 done, qint64 total) const {
    if (usesOneForm(done))
        return QString::number(done) + QStringLiteral(" fichier sur ") + QString::number(total);
    return QString::number(done) + QStringLiteral(" fichiers sur ") + QString::number(total);
}

// The percent sign is not added here, so it has to be part of the argument: "45 %" gives "Copie en
// cours… 45 %".
QString AppLocalizationsFr::copyingProgress(const QString &percent) const {
    return QStringLiteral("Copie en cours… ") + percent;
}

QString AppLocalizationsFr::copyModeAuto() const {
    return QStringLiteral("Auto (RAW d'abord)");
}

// Spells out the fallback behind copyModeAuto: a photo with both files yields its RAW, and one
// that has only a JPG yields that JPG.
QString AppLocalizationsFr::copyModeAutoHint() const {
    return QStringLiteral("RAW s'il existe – sinon JPG");
}

QString AppLocalizationsFr::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

// Both files must belong to the same photo, which is what sets this mode apart from
// copyModeAutoHint, where the JPG is only a substitute.
QString AppLocalizationsFr::copyModeBothHint() const {
    return QStringLiteral("RAW et JPG de la même photo");
}

QString AppLocalizationsFr::copyModeImageOnly() const {
    return QStringLiteral("JPG seulement");
}

// Widens the label from copyModeImageOnly: that one says JPG alone, while this hint tells the user
// that HEIF files count as well.
QString AppLocalizationsFr::copyModeImageOnlyHint() const {
    return QStringLiteral("Uniquement JPG ou HEIF");
}

QString AppLocalizationsFr::copyModeRawOnly() const {
    return QStringLiteral("RAW seulement");
}

QString AppLocalizationsFr::copyModeRawOnlyHint() const {
    return QStringLiteral("Uniquement le fichier RAW de chaque photo");
}

QString AppLocalizationsFr::copyModeTitle() const {
    return QStringLiteral("Mode de copie");
}

// The value must already be formatted and scaled to megabytes per second, since only the unit is
// added: "12,5" becomes "12,5 Mo/s". French counts in octets, hence "Mo", and the no-break space
// keeps number and unit on one line.
QString AppLocalizationsFr::copySpeed(const QString &value) const {
    return value + QStringLiteral("\u00A0Mo/s");
}

// Blames the destination disk or its connection, where cardReadsDiffer blames the card or its
// reader. Mixing up the two would send the user to the wrong piece of hardware.
QString AppLocalizationsFr::copyReadBackDiffers() const {
    return QStringLiteral("La copie relue sur le disque diffère de ce qui a été écrit – le disque ou sa connexion est peut-être défaillant");
}

QString AppLocalizationsFr::editComment() const {
    return QStringLiteral("Modifier la remarque");
}

QString AppLocalizationsFr::editCommentTooltip() const {
    return QStringLiteral("Double-cliquez sur une remarque pour la corriger");
}

QString AppLocalizationsFr::ejectWhenDone() const {
    return QStringLiteral("Éjecter la carte à la fin");
}

// The same three formats are listed in errorDropNotAList. If the accepted formats change, both
// texts have to change together.
QString AppLocalizationsFr::emptyFormats() const {
    return QStringLiteral("TXT, CSV ou JSON depuis Corvella");
}

QString AppLocalizationsFr::emptyHint() const {
    return QStringLiteral("Faites glisser une liste ici ou cliquez pour l'ouvrir.");
}

QString AppLocalizationsFr::emptyTitle() const {
    return QStringLiteral("Aucune liste de sélection chargée");
}

// Only the noun changes here, so 12 gives "12 entrées" when usesOneForm rejects the number.
QString AppLocalizationsFr::entryCount(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" entrée");
    return QString::number(count) + QStringLiteral(" entrées");
}

QString AppLocalizationsFr::errorDropNotAList() const {
    return QStringLiteral("Seules les listes de sélection (TXT, CSV, JSON) peuvent être déposées ici.");
}

// The size has to carry its own unit, as the texts from sizeMegabytes do: "12 Mo" ends the
// sentence with "(12 Mo).".
QString AppLocalizationsFr::errorListTooLarge(const QString &size) const {
    return QStringLiteral("Le fichier est trop volumineux pour une liste de sélection (") + size +
           QStringLiteral(").");
}

QString AppLocalizationsFr::errorListUnreadable(const QString &error) const {
    return QStringLiteral("Impossible de lire la liste (") + error + QStringLiteral(").");
}

// Says that no row was recognized without naming a format, so it suits any kind of list.
// errorNotASelectionList names JSON and therefore fits only a file already known to be JSON.
QString AppLocalizationsFr::errorNoRowsRecognized() const {
    return QStringLiteral("Aucune ligne reconnue – ce n'est pas une liste de sélection de Corvella.");
}

// One sentence covers a folder, a device and a pipe, so the caller need not find out which of them
// it met, only that the path is not a regular file.
QString AppLocalizationsFr::errorNotAFile() const {
    return QStringLiteral(
        "C'est un dossier, un périphérique ou un tube, pas un fichier – impossible de le lire comme liste.");
}

QString AppLocalizationsFr::errorNotASelectionList() const {
    return QStringLiteral("Ce fichier JSON n'est pas une liste de sélection de Corvella.");
}

// A fragment without a full stop that can serve as a reason: put through logExifToolError, code 1
// reads "ExifTool : Code d'erreur 1". A negative code keeps its minus sign.
QString AppLocalizationsFr::exifToolExitCode(qint64 code) const {
    return QStringLiteral("Code d'erreur ") + QString::number(code);
}

QString AppLocalizationsFr::exifToolMissing() const {
    return QStringLiteral("ExifTool est introuvable – les étoiles et les remarques ne seront pas écrites.");
}

QString AppLocalizationsFr::exifToolReady(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" prêt");
}

// The phrase has no subject of its own. It relies on a prefix such as the one in logExifToolError,
// which makes it "ExifTool : n'accepte pas « … » dans un nom de fichier".
QString AppLocalizationsFr::exifToolRefusedCharacter(const QString &character) const {
    // The character arrives as a QString rather than a QChar, so one that needs two UTF-16 units
    // is still shown whole. The no-break spaces keep the French quotation marks attached to it.
    return QStringLiteral("n'accepte pas «\u00A0") + character +
           QStringLiteral("\u00A0» dans un nom de fichier");
}

// A line break needs its own wording, because placed between the quotation marks of
// exifToolRefusedCharacter it would only split the message in two.
QString AppLocalizationsFr::exifToolRefusedLineBreak() const {
    return QStringLiteral("n'accepte pas de saut de ligne dans un nom de fichier");
}

QString AppLocalizationsFr::exifToolSearching() const {
    return QStringLiteral("Recherche d'ExifTool…");
}

// The signal appears as a bare number, not by name, so 9 gives "arrêté par le signal 9".
QString AppLocalizationsFr::exifToolStoppedBySignal(qint64 signal) const {
    return QStringLiteral("arrêté par le signal ") + QString::number(signal);
}

// Takes whole seconds. The symbol "s" does not change in the plural, so no call to usesOneForm is
// needed: 30 gives "pas de réponse après 30 s".
QString AppLocalizationsFr::exifToolTimedOut(qint64 seconds) const {
    return QStringLiteral("pas de réponse après ") + QString::number(seconds) + QStringLiteral(" s");
}

// Tells the user that the copy equals the card file, so it is true only when a failed metadata
// write has left the copied file untouched.
QString AppLocalizationsFr::formatNotWritable() const {
    return QStringLiteral("ExifTool ne sait pas écrire ce format de fichier : la copie est le fichier de la carte inchangé ; des fichiers XMP annexes portent les étoiles et la remarque de tels fichiers");
}

QString AppLocalizationsFr::importButton() const {
    return QStringLiteral("Importer");
}

QString AppLocalizationsFr::keepCopying() const {
    return QStringLiteral("Continuer la copie");
}

QString AppLocalizationsFr::listFormatText() const {
    return QStringLiteral("Liste texte");
}

QString AppLocalizationsFr::listTitle() const {
    return QStringLiteral("Liste de sélection");
}

QString AppLocalizationsFr::listTypeLabel() const {
    return QStringLiteral("Listes de sélection");
}

// Covers two cases, the backup folder being the card itself or lying on it. Like the other
// messages that end in "rien n'a été copié", it holds only if the check runs before the first file
// is copied.
QString AppLocalizationsFr::logBackupIsSource() const {
    return QStringLiteral("Le dossier de sauvegarde est la carte mémoire elle-même ou se trouve dessus. Choisissez un dossier de sauvegarde en dehors de la carte – rien n'a été copié.");
}

// Rules out three relations between the folders: the same folder, backup inside destination, and
// destination inside backup. A check that tests only for equality would not match this message.
QString AppLocalizationsFr::logBackupOverlapsTarget() const {
    return QStringLiteral("Le dossier de sauvegarde doit être un dossier à part\u00A0: ni le dossier de destination, ni un dossier qui s'y trouve ou qui le contient. Choisissez un autre dossier de sauvegarde – rien n'a été copié.");
}

// Unlike the messages around it, this one does not claim that nothing was copied. It is a warning
// about the value of the second copy, not a reason to stop.
QString AppLocalizationsFr::logBackupSameDrive() const {
    return QStringLiteral("Le dossier de sauvegarde se trouve sur le même disque que le dossier de destination\u00A0: la seconde copie ne protège pas contre la perte de ce disque.");
}

// Fits only a cancellation that comes before any copying. Once files have been copied,
// logCancelledFinished with its summary is the text that tells the truth.
QString AppLocalizationsFr::logCancelledDuringSearch() const {
    return QStringLiteral("Annulé – rien n'a encore été copié.");
}

QString AppLocalizationsFr::logBackupBusy(const QString &folder) const {
    return QStringLiteral("Une autre importation écrit dans le dossier de sauvegarde\u00A0: ") + folder + QStringLiteral(" – attendez qu'elle soit terminée ou choisissez un autre dossier. Rien n'a été copié.");
}

// The dash introduces the reason, so a lower-case clause fits best. The message also states that
// the destination copy succeeded and should not be used when that copy failed too.
QString AppLocalizationsFr::logBackupFailed(const QString &file, const QString &reason) const {
    return file + QStringLiteral("\u00A0: copié uniquement dans le dossier de destination – ") + reason;
}

// Promises that copying to the destination goes on, so the caller has to drop the backup alone and
// let the import continue after logging it.
QString AppLocalizationsFr::logBackupLost(const QString &folder) const {
    return QStringLiteral("Le dossier de sauvegarde a disparu ou a été remplacé\u00A0: ") + folder + QStringLiteral(" – plus de copies de sauvegarde\u00A0; les copies vers le dossier de destination continuent.");
}

// Needed comes first and available second. Both are QStrings, so a swapped call compiles and
// reports the figures the wrong way round. The needed size must already contain the reserve,
// because the text says so.
QString AppLocalizationsFr::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Espace insuffisant dans le dossier de sauvegarde\u00A0: ") + needed + QStringLiteral(" nécessaires (réserve comprise), ") + available + QStringLiteral(" disponibles – rien n'a été copié.");
}

QString AppLocalizationsFr::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("Impossible d'écrire dans le dossier de sauvegarde\u00A0: ") + folder + QStringLiteral(" – vérifiez les autorisations ou choisissez un autre dossier.");
}

// Records the order of work: the destination copy is made first, the backup is taken from that
// copy and not from the card, and is then read back.
QString AppLocalizationsFr::logBackupPlan(const QString &folder) const {
    return QStringLiteral("Une seconde copie de chacun dans le dossier de sauvegarde ") + folder + QStringLiteral(", faite à partir de la copie de destination et relue");
}

QString AppLocalizationsFr::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Copie précédente remplacée dans le dossier de sauvegarde\u00A0: ") + name;
}

// The first argument is the name that was already taken and the second the name actually used, for
// example "IMG_1.JPG" and then "IMG_1-2.JPG".
QString AppLocalizationsFr::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Un autre fichier ") + name + QStringLiteral(" se trouve déjà dans le dossier de sauvegarde – copie de sauvegarde enregistrée sous ") + savedAs;
}

QString AppLocalizationsFr::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("Dossier de sauvegarde inaccessible\u00A0: ") + folder + QStringLiteral(" – le disque est-il connecté\u00A0?");
}

// Noun, participles, pronoun, verb and the possessive before "disque" all change with the number,
// so two complete sentences are clearer than one assembled from parts.
QString AppLocalizationsFr::logBackupVerified(qint64 count) const {
    return usesOneForm(count) ? QString::number(count) + QStringLiteral(" copie de sauvegarde vérifiée\u00A0: relue sur son disque, elle correspond à la copie de destination")
                              : QString::number(count) + QStringLiteral(" copies de sauvegarde vérifiées\u00A0: relues sur leur disque, elles correspondent aux copies de destination");
}

// The full stop is added here, so the summary must come without one: "3 fichiers copiés" from
// summaryCopied gives "Annulé : 3 fichiers copiés.".
QString AppLocalizationsFr::logCancelledFinished(const QString &summary) const {
    return QStringLiteral("Annulé\u00A0: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsFr::logCardEmpty() const {
    return QStringLiteral("Aucun fichier trouvé sur la carte.");
}

// "retirée" is feminine to agree with "carte", although the sentence starts with the bare label.
QString AppLocalizationsFr::logCardEjected(const QString &label) const {
    return label + QStringLiteral(" peut être retirée");
}

QString AppLocalizationsFr::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Carte mémoire insérée : ") + label + QStringLiteral(" dans ") + folder;
}

QString AppLocalizationsFr::logCardNotFound(const QString &folder) const {
    return QStringLiteral("Carte mémoire introuvable\u00A0: ") + folder;
}

// States that the copy does not match the card file. logCopyReadBackRetry reports the other
// comparison, between what was written and what the disk returned; both end in a fresh copy from
// the card.
QString AppLocalizationsFr::logCardReadRetry() const {
    return QStringLiteral("la copie ne correspond pas au fichier de la carte – nouvelle copie depuis la carte");
}

// Ends with the same consequence as logChainUnreadable: without the chain, changes to the
// generations cannot be detected. Here the chain file is absent, there it exists but cannot be
// read.
QString AppLocalizationsFr::logChainMissing() const {
    return QStringLiteral("Le reçu n’a pas de fichier de chaîne\u00A0: impossible de vérifier si ses générations ont changé.");
}

QString AppLocalizationsFr::logCardRemoved(const QString &label) const {
    return QStringLiteral("La carte mémoire ") + label + QStringLiteral(" a été retirée");
}

QString AppLocalizationsFr::logChainUnreadable(const QString &reason) const {
    return QStringLiteral("Le fichier de chaîne du reçu est illisible (") + reason + QStringLiteral(")\u00A0: impossible de vérifier si ses générations ont changé.");
}

QString AppLocalizationsFr::logChooseCardFirst() const {
    return QStringLiteral("Choisissez d'abord la carte mémoire.");
}

QString AppLocalizationsFr::logChooseTargetFirst() const {
    return QStringLiteral("Choisissez d'abord le dossier de destination.");
}

QString AppLocalizationsFr::logCopyReadBackRetry() const {
    return QStringLiteral("la copie relue sur le disque diffère de ce qui a été écrit – nouvelle copie depuis la carte");
}

// Written in the conditional because it describes what a real import would do. It commits the
// import to carrying on without a space check when the free space is unknown.
QString AppLocalizationsFr::logDryRunSpaceUnknown() const {
    return QStringLiteral("L'espace libre n'a pas pu être déterminé, l'importation ne le vérifierait pas.");
}

QString AppLocalizationsFr::logCommentChanged(const QString &file) const {
    return QStringLiteral("Remarque modifiée\u00A0: ") + file;
}

// The count covers the other files of the same name and leaves out the one that is named: 2 gives
// "(et 2 fichiers du même nom)". With no siblings, logCommentChanged is the matching text.
QString AppLocalizationsFr::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Remarque modifiée\u00A0: ") + file + QStringLiteral(" (et ") +
               QString::number(count) + QStringLiteral(" fichier du même nom)");
    return QStringLiteral("Remarque modifiée\u00A0: ") + file + QStringLiteral(" (et ") +
           QString::number(count) + QStringLiteral(" fichiers du même nom)");
}

QString AppLocalizationsFr::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copie vérifiée : relue sur le disque, elle correspond à ce qui a été écrit");
    return QString::number(count) + QStringLiteral(" copies vérifiées : relues sur le disque, elles correspondent à ce qui a été écrit");
}

QString AppLocalizationsFr::logCopyNotKept(const QString &reason) const {
    return QStringLiteral("La copie d'ExifTool n'est pas conservée\u00A0: ") + reason;
}

// Only the number of files decides the noun; the size is inserted as it stands. For 3, "75 Mo" and
// "/D" the result is "3 fichiers (75 Mo) vers /D".
QString AppLocalizationsFr::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fichier (") + size + QStringLiteral(") vers ") +
               folder;
    return QString::number(count) + QStringLiteral(" fichiers (") + size + QStringLiteral(") vers ") + folder;
}

// The card file stands on the left of the arrow and the planned copy on the right; reversing the
// arguments would reverse the apparent direction.
QString AppLocalizationsFr::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

// The conditional "créerait" matters: a dry run reports the missing folder but must not create it.
QString AppLocalizationsFr::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral(
               "Le dossier de destination n'existe pas encore, l'importation le créerait\u00A0: ") +
           folder;
}

QString AppLocalizationsFr::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    // Noun, auxiliary verb and participle all agree: "fichier … serait copié" against "fichiers …
    // seraient copiés". Both branches close by stating that nothing was written, so a dry run must
    // leave no trace on the disk.
    if (usesOneForm(count))
        return QStringLiteral("Essai à blanc\u00A0: ") + QString::number(count) +
               QStringLiteral(" fichier (") + size + QStringLiteral(") serait copié vers ") + folder +
               QStringLiteral(" – rien n'a été écrit.");
    return QStringLiteral("Essai à blanc\u00A0: ") + QString::number(count) + QStringLiteral(" fichiers (") +
           size + QStringLiteral(") seraient copiés vers ") + folder +
           QStringLiteral(" – rien n'a été écrit.");
}

// Uses the same dashes as logImportHeader, so that both kinds of run stand out in the log in the
// same way. The time arrives already formatted.
QString AppLocalizationsFr::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Essai à blanc ") + time + QStringLiteral(" ---");
}

// Names both possible outcomes, replacing an earlier copy of the same photo or keeping a foreign
// file and numbering the new one. The message does not say which of them would happen.
QString AppLocalizationsFr::logDryRunNameTaken(const QString &name) const {
    return name + QStringLiteral(
                      " se trouve déjà dans le dossier de destination\u00A0: une copie antérieure de cette "
                      "photo serait remplacée, tout autre fichier serait conservé et la copie numérotée");
}

// The sentence prints the arguments in the opposite order to the parameter list. Needed "2 Go" and
// available "50 Go" give "Espace libre : 50 Go, 2 Go nécessaires (réserve comprise)".
QString AppLocalizationsFr::logDryRunSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Espace libre\u00A0: ") + available + QStringLiteral(", ") + needed +
           QStringLiteral(" nécessaires (réserve comprise)");
}

QString AppLocalizationsFr::logEjectFailed(const QString &label, const QString &reason) const {
    return label + QStringLiteral(" n’a pas pu être éjectée : ") + reason;
}

QString AppLocalizationsFr::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool\u00A0: ") + reason;
}

// Adds the consequence to what logExifToolError says. It fits only when the file was copied all
// the same and merely lacks its metadata.
QString AppLocalizationsFr::logExifToolFailed(const QString &reason) const {
    return QStringLiteral("ExifTool\u00A0: ") + reason + QStringLiteral(" – fichier copié sans métadonnées");
}

QString AppLocalizationsFr::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" trouvé");
}

QString AppLocalizationsFr::logExifToolMissing() const {
    return QStringLiteral("ExifTool introuvable – les fichiers seront copiés sans étoiles ni remarques.");
}

// The path leads and the verdict follows, as in logFileMissing, logFileUnlisted, logFileUnreadable
// and logFileVerified, so that the lines of one check can be compared at a glance.
QString AppLocalizationsFr::logFileDiffers(const QString &path) const {
    return path + QStringLiteral("\u00A0: diffère du reçu");
}

// The receipt names the file but the folder does not hold it. logFileUnlisted is the reverse: the
// file is there and the receipt does not know it.
QString AppLocalizationsFr::logFileMissing(const QString &path) const {
    return path + QStringLiteral("\u00A0: manquant");
}

QString AppLocalizationsFr::logFileUnlisted(const QString &path) const {
    return path + QStringLiteral("\u00A0: absent du reçu");
}

// Keeps a file that could not be read apart from one that differs: nothing is said about its
// content, only why the reading failed.
QString AppLocalizationsFr::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral("\u00A0: illisible (") + reason + u')';
}

QString AppLocalizationsFr::logFileVerified(const QString &path) const {
    return path + QStringLiteral("\u00A0: vérifié");
}

QString AppLocalizationsFr::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fichier trouvé.");
    return QString::number(count) + QStringLiteral(" fichiers trouvés.");
}

// Takes the same kind of summary as logCancelledFinished and supplies the full stop. Several
// summary fragments can be joined, for example "3 fichiers copiés, 1 introuvable".
QString AppLocalizationsFr::logFinished(const QString &summary) const {
    return QStringLiteral("Terminé\u00A0: ") + summary + QStringLiteral(".");
}

// Speaks of a receipt generation that changed after it was written, not of a photo. A photo that
// no longer matches is reported by logFileDiffers.
QString AppLocalizationsFr::logGenerationAltered(const QString &name) const {
    return QStringLiteral("La génération ") + name + QStringLiteral(" du reçu a été modifiée après son écriture.");
}

// The chain names a generation that is not there. logGenerationNotInChain handles the opposite
// case, a generation that exists without an entry in the chain.
QString AppLocalizationsFr::logGenerationMissing(const QString &name) const {
    return QStringLiteral("La génération ") + name + QStringLiteral(" nommée dans la chaîne du reçu est manquante.");
}

QString AppLocalizationsFr::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("La génération ") + name + QStringLiteral(" ne figure pas dans la chaîne du reçu.");
}

QString AppLocalizationsFr::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("La génération ") + name + QStringLiteral(" du reçu est illisible.");
}

QString AppLocalizationsFr::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Importation ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsFr::logListCleared() const {
    return QStringLiteral("Liste de sélection vidée.");
}

// Reports the outcome when the replacement offered by replaceListMessage is declined: the old list
// and its corrected remarks must still be in place.
QString AppLocalizationsFr::logListKept() const {
    return QStringLiteral("Nouvelle liste non chargée – les remarques corrigées sont conservées.");
}

QString AppLocalizationsFr::logLoaded(const QString &file, const QString &format) const {
    return QStringLiteral("Chargé\u00A0: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

// A notice rather than an error: "S'il manque quelque chose" assumes that the list was loaded and
// that some of its content may have been skipped.
QString AppLocalizationsFr::logNewerListFormat() const {
    return QStringLiteral("Cette liste provient d'une version plus récente de Corvella. S'il manque quelque "
                          "chose, mettez à jour Corvella Desktop.");
}

QString AppLocalizationsFr::logNoList() const {
    return QStringLiteral("Aucune liste de sélection chargée.");
}

// The cause here is characters that the destination's file system refuses. Names that are already
// in use have logRenamed and logRenamedForeign.
QString AppLocalizationsFr::logNameAdjusted(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Le système de fichiers de la destination n’accepte pas certains caractères de ") + name +
           QStringLiteral(" – enregistré sous ") + savedAs;
}

// Describes the fallback for recognizing earlier copies: where the file system keeps no file
// dates, capture time and size decide. If that rule changes, this sentence has to change too.
QString AppLocalizationsFr::logNoFileTimes(const QString &folder) const {
    return QStringLiteral("Le système de fichiers de ") + folder +
           QStringLiteral(" ne garde pas les dates des fichiers : les copies antérieures sont reconnues à leur heure de prise de vue et à leur taille");
}

// Covers both a missing ascmhl folder and one that holds no hash lists, since the text asks for a
// folder containing such lists.
QString AppLocalizationsFr::logNoReceipt(const QString &folder) const {
    return QStringLiteral("Aucun reçu dans ") + folder + QStringLiteral("\u00A0: pas de dossier ascmhl contenant des listes d’empreintes.");
}

QString AppLocalizationsFr::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Espace insuffisant dans le dossier de destination\u00A0: ") + needed +
           QStringLiteral(" nécessaires (réserve comprise), ") + available +
           QStringLiteral(" disponibles – rien n'a été copié.");
}

// The opening word changes along with the count, "Heure" or "Heures", so the branches have no
// common start to share. With 4 the line begins "Heures de prise de vue lues dans 4 photos".
QString AppLocalizationsFr::logPhotoTimesRead(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Heure de prise de vue lue dans ") + QString::number(count) +
               QStringLiteral(" photo pour distinguer les fichiers de même nom.");
    return QStringLiteral("Heures de prise de vue lues dans ") + QString::number(count) +
           QStringLiteral(" photos pour distinguer les fichiers de même nom.");
}

QString AppLocalizationsFr::logNothingToCopy() const {
    return QStringLiteral("Aucun fichier correspondant – rien n'a été copié.");
}

QString AppLocalizationsFr::logReady() const {
    return QStringLiteral("Prêt. Ouvrez une liste de sélection ou faites-la glisser dans la fenêtre.");
}

QString AppLocalizationsFr::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("Aucun reçu écrit\u00A0: ") + reason;
}

QString AppLocalizationsFr::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Reçu écrit\u00A0: ") + path;
}

// The action is the description of the step being redone: "2 lignes retirées" from logRemovedRows
// gives "Rétabli : 2 lignes retirées". No full stop is added.
QString AppLocalizationsFr::logRedone(const QString &action) const {
    return QStringLiteral("Rétabli\u00A0: ") + action;
}

// Identifies a removed entry by its file name, whereas logRemovedRows gives only a number and so
// suits the removal of several rows.
QString AppLocalizationsFr::logRemovedFile(const QString &file) const {
    return QStringLiteral("Retiré\u00A0: ") + file;
}

QString AppLocalizationsFr::logRemovedRows(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" ligne retirée");
    return QString::number(count) + QStringLiteral(" lignes retirées");
}

// Mentions only the new name. logRenamedForeign also names the file that was in the way and says
// that it is a different file.
QString AppLocalizationsFr::logRenamed(const QString &name) const {
    return QStringLiteral("Nom déjà utilisé – enregistré sous ") + name;
}

QString AppLocalizationsFr::logRenamedForeign(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Un autre fichier ") + name +
           QStringLiteral(" se trouve déjà dans le dossier de destination – enregistré sous ") + savedAs;
}

// States that a previous copy was replaced. It must not be used for a foreign file of the same
// name, which is kept, as logRenamedForeign describes.
QString AppLocalizationsFr::logReplaced(const QString &name) const {
    return QStringLiteral("Copie précédente remplacée\u00A0: ") + name;
}

// The row numbers arrive as finished text such as "3, 7", and "les lignes" is a fixed plural, so
// at least two rows are expected. The text fixes the merge rule: if row 3 has 2 stars and row 7
// has 4, the single copy gets 4 stars and both remarks.
QString AppLocalizationsFr::logRowsMerged(const QString &file, const QString &rows) const {
    return file + QStringLiteral(" : les lignes ") + rows +
           QStringLiteral(" nomment la même photo avec des étoiles ou des remarques différentes – son unique copie porte le plus d’étoiles et chaque remarque");
}

QString AppLocalizationsFr::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" ligne reconnue.");
    return QString::number(count) + QStringLiteral(" lignes reconnues.");
}

QString AppLocalizationsFr::logSearchingCard() const {
    return QStringLiteral("Recherche sur la carte…");
}

// The variant of logSearchingCard for a search that includes subfolders from the start.
// logSearchingSubfolders is for a search that widens only after the top level gave nothing.
QString AppLocalizationsFr::logSearchingCardRecursive() const {
    return QStringLiteral("Recherche sur la carte et dans ses sous-dossiers…");
}

// The counterpart of logRowsMerged for rows whose stars and remark are equal, where nothing has to
// be combined and one copy serves them all.
QString AppLocalizationsFr::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(" : les lignes ") + rows +
           QStringLiteral(" nomment la même photo avec les mêmes étoiles et la même remarque – une copie les sert toutes");
}

// The count is the number of subfolders about to be searched, not of photos found: 3 gives "mais 3
// sous-dossiers – recherche aussi dedans.".
QString AppLocalizationsFr::logSearchingSubfolders(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Rien au premier niveau, mais ") + QString::number(count) +
               QStringLiteral(" sous-dossier – recherche aussi dedans.");
    return QStringLiteral("Rien au premier niveau, mais ") + QString::number(count) +
           QStringLiteral(" sous-dossiers – recherche aussi dedans.");
}

QString AppLocalizationsFr::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("Fichier annexe XMP non écrit\u00A0: ") + reason;
}

// States that the existing file was left as it was and that no sidecar was written, so the check
// for a foreign file has to come before any write.
QString AppLocalizationsFr::logSidecarKept(const QString &name) const {
    return QStringLiteral("Un autre fichier ") + name +
           QStringLiteral(" se trouve déjà dans le dossier de destination – laissé tel quel, aucun fichier "
                          "annexe XMP écrit");
}

// Protects the original: when the source file already lies in the destination folder, copying
// could end up replacing it with itself, so the file is skipped and the log says that it stays
// intact.
QString AppLocalizationsFr::logSkippedSourceFolder(const QString &file) const {
    return file +
           QStringLiteral(
               "\u00A0: se trouve déjà dans le dossier de destination – ignoré, l'original reste intact.");
}

// The mirror image of logBackupIsSource: here the card lies inside the backup folder, there the
// backup folder lies on the card.
QString AppLocalizationsFr::logSourceInBackup() const {
    return QStringLiteral("La carte mémoire se trouve dans le dossier de sauvegarde. Choisissez un autre dossier de sauvegarde – rien n'a été copié.");
}

QString AppLocalizationsFr::logSourceInTarget() const {
    return QStringLiteral("La carte mémoire se trouve dans le dossier de destination. Choisissez un autre "
                          "dossier de destination – rien n'a été copié.");
}

// Covers the destination being the card itself or lying on it, while logSourceInTarget covers the
// card lying inside the destination. Together they describe an overlap in both directions.
QString AppLocalizationsFr::logTargetIsSource() const {
    return QStringLiteral("Le dossier de destination est la carte mémoire elle-même ou se trouve dessus. "
                          "Choisissez un dossier de destination en dehors de la carte – rien n'a été copié.");
}

// The destination counterpart of logBackupBusy. The last sentence promises that nothing was
// copied, so the test for another running import has to come first.
QString AppLocalizationsFr::logTargetBusy(const QString &folder) const {
    return QStringLiteral("Une autre importation écrit dans le dossier de destination\u00A0: ") + folder +
           QStringLiteral(
               " – attendez qu'elle soit terminée ou choisissez un autre dossier. Rien n'a été copié.");
}
// For a folder that vanishes while the import is running, and it says that copying has stopped.
// logTargetUnreachable makes no such statement and suits a folder that cannot be reached to begin
// with.
QString AppLocalizationsFr::logTargetLost(const QString &folder) const {
    return QStringLiteral("Le dossier de destination a disparu pendant l'importation\u00A0: ") + folder +
           QStringLiteral(" – le disque a-t-il été déconnecté, ou le dossier déplacé ou supprimé\u00A0? "
                          "Copie interrompue.");
}
QString AppLocalizationsFr::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("Impossible d'écrire dans le dossier de destination\u00A0: ") + folder +
           QStringLiteral(" – vérifiez les autorisations ou choisissez un autre dossier.");
}

QString AppLocalizationsFr::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("Dossier de destination inaccessible\u00A0: ") + folder +
           QStringLiteral(" – le disque est-il connecté\u00A0?");
}

QString AppLocalizationsFr::logTitle() const {
    return QStringLiteral("Journal");
}

QString AppLocalizationsFr::logUndone(const QString &action) const {
    return QStringLiteral("Annulé\u00A0: ") + action;
}

QString AppLocalizationsFr::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Erreur inattendue\u00A0: ") + error;
}

// The folder is picked up again by "le" after the dash. Checking has to wait because a running
// import still adds files to the folder.
QString AppLocalizationsFr::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("Une importation écrit dans ") + folder + QStringLiteral(" – vérifiez-le une fois l’importation terminée.");
}

// As in logFinished, the summary must not bring its own full stop, since one is appended here as a
// single character.
QString AppLocalizationsFr::logVerifyCancelled(const QString &summary) const {
    return QStringLiteral("Vérification annulée\u00A0: ") + summary + u'.';
}

QString AppLocalizationsFr::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Vérification terminée\u00A0: ") + summary + u'.';
}

QString AppLocalizationsFr::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Dossier indisponible\u00A0: ") + folder + QStringLiteral(" – le disque est-il connecté\u00A0?");
}

QString AppLocalizationsFr::logVerifyHeader(const QString &folder) const {
    return QStringLiteral("Vérification de ") + folder + QStringLiteral(" d’après son reçu");
}

// A folder that cannot be written to does not rule out the check: only the recording of the
// results in the receipt is dropped.
QString AppLocalizationsFr::logVerifyReadOnly(const QString &folder) const {
    return QStringLiteral("Impossible d’écrire dans ") + folder + QStringLiteral("\u00A0: les résultats ne sont pas ajoutés à son reçu.");
}

QString AppLocalizationsFr::logWithoutMetadata() const {
    return QStringLiteral("(sans métadonnées)");
}

// Ends in a colon, as markFoundTooltip does, so the tooltip needs the chosen file or files to
// follow it.
QString AppLocalizationsFr::markChosenTooltip() const {
    return QStringLiteral("Ton choix – sera copié :");
}

QString AppLocalizationsFr::markCountsCaption() const {
    return QStringLiteral("Sur la carte :");
}

QString AppLocalizationsFr::markFoundTooltip() const {
    return QStringLiteral("Sur la carte – sera copié :");
}

QString AppLocalizationsFr::memoryCard() const {
    return QStringLiteral("Carte mémoire");
}

QString AppLocalizationsFr::menuChooseBackup() const {
    return QStringLiteral("Choisir le dossier de sauvegarde…");
}

QString AppLocalizationsFr::menuChooseCard() const {
    return QStringLiteral("Choisir la carte mémoire…");
}

QString AppLocalizationsFr::menuChooseTarget() const {
    return QStringLiteral("Choisir le dossier de destination…");
}

QString AppLocalizationsFr::menuClearList() const {
    return QStringLiteral("Vider la liste");
}

QString AppLocalizationsFr::menuCloseWindow() const {
    return QStringLiteral("Fermer la fenêtre");
}

// The clipboard command of the edit menu. It has nothing to do with copying photos, which the
// menus call "importation" in menuStartImport.
QString AppLocalizationsFr::menuCopy() const {
    return QStringLiteral("Copier");
}

QString AppLocalizationsFr::menuCut() const {
    return QStringLiteral("Couper");
}

QString AppLocalizationsFr::menuEdit() const {
    return QStringLiteral("Édition");
}

QString AppLocalizationsFr::menuFile() const {
    return QStringLiteral("Fichier");
}

QString AppLocalizationsFr::menuOpenList() const {
    return QStringLiteral("Ouvrir une liste de sélection…");
}

QString AppLocalizationsFr::menuPaste() const {
    return QStringLiteral("Coller");
}

QString AppLocalizationsFr::menuRedo() const {
    return QStringLiteral("Rétablir");
}

QString AppLocalizationsFr::menuRemoveSelection() const {
    return QStringLiteral("Retirer les lignes sélectionnées");
}

QString AppLocalizationsFr::menuSelectAll() const {
    return QStringLiteral("Tout sélectionner");
}

QString AppLocalizationsFr::menuStartImport() const {
    return QStringLiteral("Lancer l'importation");
}

// Returns the same word as cancel(), yet has a key of its own: French uses "Annuler" for both,
// while English, for one, separates Undo from Cancel. clearListMessage quotes this word.
QString AppLocalizationsFr::menuUndo() const {
    return QStringLiteral("Annuler");
}

QString AppLocalizationsFr::menuVerifyFolder() const {
    return QStringLiteral("Vérifier un dossier…");
}

QString AppLocalizationsFr::menuWindow() const {
    return QStringLiteral("Fenêtre");
}

QString AppLocalizationsFr::open() const {
    return QStringLiteral("Ouvrir");
}

QString AppLocalizationsFr::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" trouvées");
}

QString AppLocalizationsFr::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" absentes de la carte");
}

// "à choisir" does not change with the number, so no call to usesOneForm is needed.
QString AppLocalizationsFr::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" à choisir");
}

// Worded in the plural because it describes several files that share one name. It also states the
// default: without a choice in the preview, the newest file is copied.
QString AppLocalizationsFr::markSeveralTooltip(qint64 count) const {
    return QString::number(count) + QStringLiteral(" fichiers de ce nom et rien ne les distingue – le plus récent est copié si tu ne choisis pas dans l’aperçu.");
}

QString AppLocalizationsFr::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Ouvrir une liste de sélection (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsFr::outcomeCancelled() const {
    return QStringLiteral("L’importation a été annulée avant ce fichier.");
}

// The variant without a number. outcomeChosenAmong states the same rule and adds how many files
// there were to choose from, for example "Choisi parmi 3".
QString AppLocalizationsFr::outcomeChosenNewest() const {
    return QStringLiteral("Le plus récent des fichiers de même nom – rien ne les distinguait");
}

QString AppLocalizationsFr::outcomeCopied() const {
    return QStringLiteral("Copié");
}

QString AppLocalizationsFr::outcomeChosenAmong(qint64 count) const {
    return QStringLiteral("Choisi parmi ") + QString::number(count) + QStringLiteral(" – le plus récent, rien ne les distinguait");
}

// Gives the new name. outcomeCopiedRenamed reports the same outcome without it, for places where
// the name is not shown.
QString AppLocalizationsFr::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Copié sous ") + name;
}

QString AppLocalizationsFr::outcomeCopiedRenamed() const {
    return QStringLiteral("Copié sous un autre nom");
}

QString AppLocalizationsFr::outcomeCountsCaption() const {
    return QStringLiteral("Entrées\u00A0:");
}

// Reports a partial success: the destination copy exists and the backup copy does not, as in
// logBackupFailed.
QString AppLocalizationsFr::outcomeDestinationOnly() const {
    return QStringLiteral("Copié uniquement dans le dossier de destination");
}

QString AppLocalizationsFr::outcomeFiltered() const {
    return QStringLiteral("Ignoré par le filtre de note");
}

QString AppLocalizationsFr::outcomeMissing() const {
    return QStringLiteral("Introuvable sur la carte");
}

QString AppLocalizationsFr::outcomeNotCopied() const {
    return QStringLiteral("Non copié");
}

QString AppLocalizationsFr::outcomeVerified() const {
    return QStringLiteral("Relue sur le disque et vérifiée");
}

QString AppLocalizationsFr::outcomeWithoutMetadata() const {
    return QStringLiteral("Copié sans étoiles ni remarques");
}

// Three of the four arguments are QStrings, so their order is not checked by the compiler.
// "IMG_1.JPG", 2, "100MSDCF" and the text from planReasonNewest give "IMG_1.JPG : présent 2× –
// choisi dans 100MSDCF (fichier le plus récent)".
QString AppLocalizationsFr::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    return file + QStringLiteral("\u00A0: présent ") + QString::number(count) +
           QStringLiteral("× – choisi dans ") + folder + QStringLiteral(" (") + reason + QStringLiteral(")");
}

// The row is printed exactly as passed, with no adjustment. It must be the number the user sees in
// the list, not an index counted from zero unless the list is numbered that way.
QString AppLocalizationsFr::outcomeMergedInto(qint64 row) const {
    return QStringLiteral("Fusionnée dans la ligne ") + QString::number(row);
}

// The offset is text in hours without its unit, because " h" follows it: "2" gives "diffèrent de 2
// h". The message says that the shift has been taken into account, so it belongs after the
// correction and not before.
QString AppLocalizationsFr::planClockOffset(const QString &offset) const {
    return QStringLiteral("Les fichiers de la carte diffèrent de ") + offset +
           QStringLiteral(
               " h des heures de prise de vue de la liste (fuseau horaire ou heure d'été) – pris en compte.");
}

// Names one camera, so cards holding files from several cameras can report a separate shift for
// each. planClockOffset speaks of the card's files as a whole.
QString AppLocalizationsFr::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Les fichiers de ") + camera + QStringLiteral(" diffèrent de ") + offset +
           QStringLiteral(
               " h des heures de prise de vue de la liste (fuseau horaire ou heure d'été) – pris en compte.");
}

// Refers to capture times stored inside the photos, whereas planCameraClockOffset refers to the
// times of the files. The two can be off by different amounts.
QString AppLocalizationsFr::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Les heures de prise de vue dans les photos de ") + camera +
           QStringLiteral(" diffèrent de ") + offset +
           QStringLiteral(" h de celles de la liste (fuseau horaire ou heure d'été) – pris en compte.");
}

// The entry counts as missing although files of that name exist: each of them already belongs to
// another entry, and a file is not given to two entries. The second argument is the shared name,
// not a folder.
QString AppLocalizationsFr::planFilesTaken(const QString &file, const QString &name) const {
    return QStringLiteral("Manquant\u00A0: ") + file + QStringLiteral(" – chaque ") + name +
           QStringLiteral(" de la carte est déjà attribué à une autre entrée de la liste");
}

// The first argument is the file as the list names it and the second the file found on the card.
// The closing bracket warns that no time was there to confirm the match.
QString AppLocalizationsFr::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    return file + QStringLiteral("\u00A0: ") + cameraFile + QStringLiteral(" choisi dans ") + folder +
           QStringLiteral(" d'après le nom seul (pas d'heure de prise de vue pour comparer)");
}

QString AppLocalizationsFr::planMissing(const QString &file) const {
    return QStringLiteral("Manquant\u00A0: ") + file;
}

QString AppLocalizationsFr::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    return file + QStringLiteral("\u00A0: aucun format correspondant à «\u00A0") + mode +
           QStringLiteral("\u00A0» (disponible\u00A0: ") + available + QStringLiteral(")");
}

// Gives only the time of day, which would mislead if the other photo were taken on another day.
// planOnlyOtherShotOnDate adds the date for that case.
QString AppLocalizationsFr::planOnlyOtherShot(const QString &file, const QString &time) const {
    return QStringLiteral("Manquant\u00A0: ") + file +
           QStringLiteral(" – la carte ne contient que la photo du même nom prise à ") + time;
}

QString AppLocalizationsFr::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Manquant\u00A0: ") + file +
           QStringLiteral(" – la carte ne contient que la photo du même nom prise le ") + date +
           QStringLiteral(" à ") + time;
}

QString AppLocalizationsFr::photoFileDamaged() const {
    return QStringLiteral("le fichier de la photo semble endommagé");
}

// This and the other planReason texts are clauses without a full stop, sized to fit between the
// brackets at the end of planChosen.
QString AppLocalizationsFr::planReasonFileTime() const {
    return QStringLiteral("l'heure du fichier correspond à l'heure de prise de vue");
}

// Weaker than planReasonFileTime: the file's time is merely the nearest one and does not actually
// match the capture time.
QString AppLocalizationsFr::planReasonClosestTime() const {
    return QStringLiteral("heure de fichier la plus proche");
}

QString AppLocalizationsFr::planReasonPhotoTime() const {
    return QStringLiteral("l'heure de prise de vue dans la photo correspond");
}

// The same "nearest, not matching" reason as planReasonClosestTime, but based on the time stored
// in the photo instead of the file's time.
QString AppLocalizationsFr::planReasonClosestPhotoTime() const {
    return QStringLiteral("heure de prise de vue dans la photo la plus proche");
}

QString AppLocalizationsFr::planReasonNewest() const {
    return QStringLiteral("fichier le plus récent");
}

QString AppLocalizationsFr::planReasonYourChoice() const {
    return QStringLiteral("ton choix");
}

// Explains the switch to matching by name: when files have been copied again, their times can
// reflect that copying and no longer the moment of capture.
QString AppLocalizationsFr::planTimesUnreliable() const {
    return QStringLiteral("Les heures des fichiers ne correspondent pas aux heures de prise de vue de la "
                          "liste (fichiers recopiés\u00A0?) – association par nom.");
}

QString AppLocalizationsFr::previewChooseAll() const {
    return QStringLiteral("Tout copier");
}

// States a rule the copying has to keep: choosing all photos must not let files of the same name
// overwrite one another.
QString AppLocalizationsFr::previewChooseAllTooltip() const {
    return QStringLiteral("Chacune est copiée sous son propre nom.");
}

QString AppLocalizationsFr::previewChooseThis() const {
    return QStringLiteral("Copier celle-ci");
}

QString AppLocalizationsFr::previewChosenMark() const {
    return QStringLiteral("Choisie");
}

QString AppLocalizationsFr::previewNewestMark() const {
    return QStringLiteral("Plus récente");
}

QString AppLocalizationsFr::previewNothing() const {
    return QStringLiteral("Sélectionne une ligne pour voir sa photo sur la carte.");
}

QString AppLocalizationsFr::previewPlanning() const {
    return QStringLiteral("Recherche sur la carte…");
}

QString AppLocalizationsFr::previewTitle() const {
    return QStringLiteral("Aperçu");
}

QString AppLocalizationsFr::previewToggleTooltip() const {
    return QStringLiteral("Afficher ou masquer l’aperçu de la ligne sélectionnée");
}

QString AppLocalizationsFr::previewUnavailable() const {
    return QStringLiteral("Pas d’aperçu");
}

// The digit stays in front so that the entry lines up with the numbered ratings, and the feminine
// "aucune" agrees with "note".
QString AppLocalizationsFr::ratingNone() const {
    return QStringLiteral("0 (aucune)");
}

QString AppLocalizationsFr::ratingTitle() const {
    return QStringLiteral("Note");
}

// The first form leaves the number out altogether: one row gives "Retirer la ligne", three give
// "Retirer 3 lignes".
QString AppLocalizationsFr::removeRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Retirer la ligne");
    return QStringLiteral("Retirer ") + QString::number(count) + QStringLiteral(" lignes");
}

QString AppLocalizationsFr::removeRowTooltip() const {
    return QStringLiteral("Retirer la ligne de la liste de sélection");
}

QString AppLocalizationsFr::replaceListConfirm() const {
    return QStringLiteral("Remplacer");
}

// Meant for a list whose remarks were edited by hand. It announces a loss, and unlike
// clearListMessage it does not promise that undo brings the corrections back.
QString AppLocalizationsFr::replaceListMessage() const {
    return QStringLiteral("Des remarques ont été corrigées dans la liste de sélection actuelle. Ces "
                          "corrections seront perdues si vous chargez la nouvelle liste.");
}

QString AppLocalizationsFr::replaceListTitle() const {
    return QStringLiteral("Remplacer la liste\u00A0?");
}

QString AppLocalizationsFr::searchSubfolders() const {
    return QStringLiteral("Inclure les sous-dossiers");
}

QString AppLocalizationsFr::searchSubfoldersTooltip() const {
    return QStringLiteral(
        "Les cartes mémoire rangent les photos dans des sous-dossiers, par ex. DCIM/100MSDCF.");
}

// Adds only the unit. The caller does the division and rounding and picks between sizeKilobytes,
// sizeMegabytes and this one, for example "3,5" for "3,5 Go".
QString AppLocalizationsFr::sizeGigabytes(const QString &value) const {
    return value + QStringLiteral("\u00A0Go");
}

QString AppLocalizationsFr::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral("\u00A0ko");
}

QString AppLocalizationsFr::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral("\u00A0Mo");
}

// Expects the missing items already joined into one text, for instance "Carte mémoire, Dossier de
// destination".
QString AppLocalizationsFr::stillNeeded(const QString &items) const {
    return QStringLiteral("Encore requis\u00A0: ") + items;
}

QString AppLocalizationsFr::stopAndCloseConfirm() const {
    return QStringLiteral("Arrêter et fermer");
}

QString AppLocalizationsFr::stopImportConfirm() const {
    return QStringLiteral("Arrêter l'import");
}

// Assures the user that copies already made are complete. Stopping therefore must not leave a
// half-written file behind that passes for a finished copy.
QString AppLocalizationsFr::stopImportMessage() const {
    return QStringLiteral("L'import est toujours en cours. Les copies déjà faites sont complètes\u00A0; le "
                          "reste ne sera pas copié.");
}

QString AppLocalizationsFr::stopImportTitle() const {
    return QStringLiteral("Arrêter l'import\u00A0?");
}

// Counts receipt generations, not photos, and so must not be added to the number from
// summaryDiffers.
QString AppLocalizationsFr::summaryAltered(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" génération du reçu modifiée");
    return QString::number(count) + QStringLiteral(" générations du reçu modifiées");
}

// No noun follows the number and the phrase does not vary, so 1 and 12 read equally well without
// usesOneForm. summaryDestinationOnly and summaryFailed work in the same way.
QString AppLocalizationsFr::summaryBackup(qint64 count) const {
    return QString::number(count) + QStringLiteral(" dans le dossier de sauvegarde");
}

// Has no capital after the number and no full stop, so it can be followed by other summary
// fragments before logFinished closes the sentence.
QString AppLocalizationsFr::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fichier copié");
    return QString::number(count) + QStringLiteral(" fichiers copiés");
}

QString AppLocalizationsFr::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" uniquement dans la destination");
}

QString AppLocalizationsFr::summaryDiffers(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" différent");
    return QString::number(count) + QStringLiteral(" différents");
}

QString AppLocalizationsFr::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" en erreur");
}

QString AppLocalizationsFr::summaryFiltered(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" ignoré par le filtre de note");
    return QString::number(count) + QStringLiteral(" ignorés par le filtre de note");
}

// The noun is left out, which reads naturally after summaryCopied: "8 fichiers copiés, 2
// introuvables". Standing alone, it would not say what was not found.
QString AppLocalizationsFr::summaryMissing(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" introuvable");
    return QString::number(count) + QStringLiteral(" introuvables");
}

QString AppLocalizationsFr::summaryNotCopied(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" non copié");
    return QString::number(count) + QStringLiteral(" non copiés");
}

QString AppLocalizationsFr::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fichier annexe XMP");
    return QString::number(count) + QStringLiteral(" fichiers annexes XMP");
}

QString AppLocalizationsFr::summaryUnlisted(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" absent du reçu");
    return QString::number(count) + QStringLiteral(" absents du reçu");
}

QString AppLocalizationsFr::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fichier vérifié");
    return QString::number(count) + QStringLiteral(" fichiers vérifiés");
}

QString AppLocalizationsFr::summaryWithoutMetadata(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" copié sans étoiles ni remarques");
    return QString::number(count) + QStringLiteral(" copiés sans étoiles ni remarques");
}

QString AppLocalizationsFr::targetFolder() const {
    return QStringLiteral("Dossier de destination");
}

// Expects whole minutes, rounded beforehand. "Environ" marks the figure as an estimate, and
// "restante" has to agree along with "minute".
QString AppLocalizationsFr::timeLeftMinutes(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Environ ") + QString::number(count) + QStringLiteral(" minute restante");
    return QStringLiteral("Environ ") + QString::number(count) + QStringLiteral(" minutes restantes");
}

QString AppLocalizationsFr::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Environ ") + QString::number(count) + QStringLiteral(" seconde restante");
    return QStringLiteral("Environ ") + QString::number(count) + QStringLiteral(" secondes restantes");
}

QString AppLocalizationsFr::useCard(const QString &label) const {
    return QStringLiteral("Utiliser ") + label;
}

QString AppLocalizationsFr::verifyTitle() const {
    return QStringLiteral("Vérification du dossier");
}

QString AppLocalizationsFr::writeReceipt() const {
    return QStringLiteral("Écrire un reçu");
}

// Names the ascmhl folder, the same one that logNoReceipt tells the user is missing. The two texts
// and the folder actually written must stay in step.
QString AppLocalizationsFr::writeReceiptHint() const {
    return QStringLiteral("Une liste d’empreintes ASC MHL dans le dossier ascmhl de la destination, vérifiable par tout outil de déchargement");
}

QString AppLocalizationsFr::writeSidecars() const {
    return QStringLiteral("Écrire aussi des fichiers annexes XMP");
}

// Describes where a sidecar goes, next to its RAW file and with the extension .xmp, and says which
// programs need it, so that users can judge whether the option is worth turning on.
QString AppLocalizationsFr::writeSidecarsHint() const {
    return QStringLiteral(
        "Enregistre à côté de chaque fichier RAW un fichier .xmp avec les étoiles et la remarque – pour les "
        "logiciels qui ne lisent que les fichiers annexes. Lightroom n'en a pas besoin.");
}

// Explains why the sidecar option cannot be used while ExifTool is absent; exifToolMissing reports
// that absence itself.
QString AppLocalizationsFr::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Nécessite ExifTool.");
}

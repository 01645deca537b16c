// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

// Supplies the Spanish wording for a desktop tool that copies selected photos from a memory card
// to a destination folder, optionally with a backup, ratings and notes, and a hash receipt. The
// constructor only moves the locale name into the base class. The text methods are const and
// independent, so they can be called in any order: they return a fixed literal or join literals
// with their arguments. Arguments go in exactly as received, so formatting, translating and
// rounding them is the caller's task. Where Spanish grammar depends on a number, usesOneForm picks
// between singular and plural wording.
AppLocalizationsEs::AppLocalizationsEs(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

// The verb changes along with the number, "requiere" against "requieren", so the two branches hold
// separate phrases instead of sharing a suffix. A count of 4 gives "4 requieren atención".
QString AppLocalizationsEs::attentionFilter(qint64 count) const {
    // The singular literal contains the digit itself and ignores count, so it is correct only
    // while usesOneForm accepts nothing but counts that should read as 1. The other branches here
    // with a fixed "1" rely on the same condition.
    if (usesOneForm(count))
        return QStringLiteral("1 requiere atención");
    // QString::number writes plain digits without locale grouping, so 1200 appears as "1200". The
    // suffix starts with a space because nothing else separates it from the number.
    return QString::number(count) + QStringLiteral(" requieren atención");
}

QString AppLocalizationsEs::attentionFilterTooltip() const {
    return QStringLiteral("Mostrar solo las filas que requieren atención");
}

QString AppLocalizationsEs::backupFolder() const {
    return QStringLiteral("Carpeta de copia de seguridad");
}

QString AppLocalizationsEs::badgeRaw() const {
    return QStringLiteral("RAW");
}

QString AppLocalizationsEs::brandSubtitle() const {
    return QStringLiteral("Desktop · Importa tu selección");
}

QString AppLocalizationsEs::cancel() const {
    return QStringLiteral("Cancelar");
}

// A lower-case fragment without a full stop, worded as a reason. It fits after a colon, as in
// logCopyNotKept, which would give "La copia de ExifTool se descarta: el archivo de la tarjeta
// cambió…". Capitalising it would break such joins.
QString AppLocalizationsEs::cardFileChanged() const {
    return QStringLiteral("el archivo de la tarjeta cambió mientras se copiaba");
}

// Differs from cardFileChanged in what it blames: here two reads of the card disagreed, which
// points to the card or its reader, while the other message says the file itself changed during
// the copy.
QString AppLocalizationsEs::cardReadsDiffer() const {
    return QStringLiteral("la tarjeta devolvió datos distintos en dos lecturas: la tarjeta o su lector pueden estar defectuosos");
}

QString AppLocalizationsEs::cardRemoved() const {
    return QStringLiteral("Se ha retirado la tarjeta");
}

QString AppLocalizationsEs::checkAgain() const {
    return QStringLiteral("Volver a comprobar");
}

// The subject is left out: "sus datos" refers to a file that the surrounding text has to name.
// Keep that in mind before showing this phrase alone.
QString AppLocalizationsEs::checkImageDataDiffers() const {
    return QStringLiteral("sus datos de imagen difieren de los del archivo de la tarjeta");
}

QString AppLocalizationsEs::checkIncomplete() const {
    return QStringLiteral("el archivo está incompleto");
}

QString AppLocalizationsEs::checkMetadataDiffers() const {
    return QStringLiteral("las estrellas y la nota leídas de nuevo no son las escritas");
}

// name stands directly after "otro", so it should be a bare file name. With "A1.xmp" the result is
// "ya hay otro A1.xmp en la carpeta de copia de seguridad".
QString AppLocalizationsEs::backupSidecarTaken(const QString &name) const {
    return QStringLiteral("ya hay otro ") + name + QStringLiteral(" en la carpeta de copia de seguridad");
}

// The reason ends up inside parentheses, and the closing one is added as a single UTF-16
// character. A reason with its own full stop would leave that stop stranded before the
// parenthesis.
QString AppLocalizationsEs::checkMetadataUnreadable(const QString &reason) const {
    return QStringLiteral("no se pueden volver a leer las estrellas y la nota (") + reason + u')';
}

QString AppLocalizationsEs::choose() const {
    return QStringLiteral("Elegir");
}

QString AppLocalizationsEs::chooseBackupPlaceholder() const {
    return QStringLiteral("Opcional: una segunda copia de cada foto…");
}

QString AppLocalizationsEs::chooseCardPlaceholder() const {
    return QStringLiteral("Elige la tarjeta o una carpeta…");
}

QString AppLocalizationsEs::chooseTargetPlaceholder() const {
    return QStringLiteral("Elige la carpeta de destino…");
}

QString AppLocalizationsEs::clear() const {
    return QStringLiteral("Vaciar");
}

// Worded as the resulting state, "no backup folder", and not as a command like the neighbouring
// clear().
QString AppLocalizationsEs::clearBackupFolder() const {
    return QStringLiteral("Sin carpeta de copia de seguridad");
}

// Meant for a list that holds corrected notes, since it opens by saying so. The word "Deshacer" in
// it repeats the label from menuUndo; if that label changes, change it here too or the hint will
// name a command the user cannot find.
QString AppLocalizationsEs::clearListMessage() const {
    // The two adjacent literals are joined at compile time into one string. The space after "esas"
    // is the only thing separating the words across the break, so it must survive any rewrapping
    // of the line.
    return QStringLiteral("Has corregido notas en la lista de selección actual. Si vacías la lista, esas "
                          "correcciones también desaparecen (Deshacer las recupera).");
}

QString AppLocalizationsEs::clearListTitle() const {
    return QStringLiteral("¿Vaciar la lista?");
}

QString AppLocalizationsEs::columnAuthor() const {
    return QStringLiteral("Autor");
}

QString AppLocalizationsEs::columnCaptured() const {
    return QStringLiteral("Captura");
}

QString AppLocalizationsEs::columnComment() const {
    return QStringLiteral("Nota");
}

QString AppLocalizationsEs::columnFile() const {
    return QStringLiteral("Archivo");
}

QString AppLocalizationsEs::columnStars() const {
    return QStringLiteral("Estrellas");
}

// The noun agrees with total, not with done, because it describes the whole set. So 0 of 1 gives
// "0 de 1 archivo", while 1 of 12 gives "1 de 12 archivos".
QString AppLocalizationsEs::copyingFiles(qint64 done, qint64 total) const {
    // Testing done here would put the singular after a larger total as soon as the first file was
    // finished.
    if (usesOneForm(total))
        return QString::number(done) + QStringLiteral(" de ") + QString::number(total) +
               QStringLiteral(" archivo");
    return QString::number(done) + QStringLiteral(" de ") + QString::number(total) +
           QStringLiteral(" archivos");
}

// percent is appended as text and no percent sign is added, so the caller has to include it: "42
// %" gives "Copiando… 42 %".
QString AppLocalizationsEs::copyingProgress(const QString &percent) const {
    return QStringLiteral("Copiando… ") + percent;
}

QString AppLocalizationsEs::copyModeAuto() const {
    return QStringLiteral("Auto (RAW primero)");
}

// Spells out the order of preference behind the "Auto" label: the RAW file wins when there is one,
// and the JPG is the fallback, so this mode is not the same as copying both.
QString AppLocalizationsEs::copyModeAutoHint() const {
    return QStringLiteral("RAW si existe; si no, JPG");
}

QString AppLocalizationsEs::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

QString AppLocalizationsEs::copyModeBothHint() const {
    return QStringLiteral("RAW y JPG de la misma foto");
}

QString AppLocalizationsEs::copyModeImageOnly() const {
    return QStringLiteral("Solo JPG");
}

// The hint is wider than the label in copyModeImageOnly: the label mentions only JPG, and this is
// where the user learns that HEIF belongs to the mode as well.
QString AppLocalizationsEs::copyModeImageOnlyHint() const {
    return QStringLiteral("Solo JPG o HEIF");
}

QString AppLocalizationsEs::copyModeRawOnly() const {
    return QStringLiteral("Solo RAW");
}

QString AppLocalizationsEs::copyModeRawOnlyHint() const {
    return QStringLiteral("Solo el archivo RAW de cada foto");
}

QString AppLocalizationsEs::copyModeTitle() const {
    return QStringLiteral("Modo de copia");
}

// Adds only the unit. The value must already be scaled to megabytes per second and carry the
// decimal separator wanted on screen, e.g. "85,3" becomes "85,3 MB/s".
QString AppLocalizationsEs::copySpeed(const QString &value) const {
    return value + QStringLiteral(" MB/s");
}

// A full statement starting with a capital, whereas logCopyReadBackRetry describes the same
// mismatch in lower case and adds that the file is being copied again. This one promises no
// further attempt.
QString AppLocalizationsEs::copyReadBackDiffers() const {
    return QStringLiteral("La copia leída de nuevo del disco difiere de lo escrito: puede que la unidad o su conexión fallen");
}

QString AppLocalizationsEs::editComment() const {
    return QStringLiteral("Editar nota");
}

QString AppLocalizationsEs::editCommentTooltip() const {
    return QStringLiteral("Haz doble clic en una nota para corregirla");
}

QString AppLocalizationsEs::ejectWhenDone() const {
    return QStringLiteral("Expulsar la tarjeta al terminar");
}

// Names the same three formats as errorDropNotAList. Adding or dropping a list format means
// editing both texts.
QString AppLocalizationsEs::emptyFormats() const {
    return QStringLiteral("TXT, CSV o JSON de Corvella");
}

QString AppLocalizationsEs::emptyHint() const {
    return QStringLiteral("Arrastra una lista aquí o haz clic para abrirla.");
}

QString AppLocalizationsEs::emptyTitle() const {
    return QStringLiteral("Todavía no hay ninguna lista de selección");
}

QString AppLocalizationsEs::entryCount(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 entrada");
    return QString::number(count) + QStringLiteral(" entradas");
}

// Lists the accepted formats so that a rejected drop explains itself; keep the list in step with
// emptyFormats.
QString AppLocalizationsEs::errorDropNotAList() const {
    return QStringLiteral("Solo se pueden arrastrar listas de selección (TXT, CSV, JSON).");
}

// size is shown as given, unit included, so it suits text such as sizeMegabytes returns: "12 MB"
// gives "…una lista de selección (12 MB).".
QString AppLocalizationsEs::errorListTooLarge(const QString &size) const {
    return QStringLiteral("El archivo es demasiado grande para una lista de selección (") + size +
           QStringLiteral(").");
}

// The full stop comes after the closing parenthesis, so error should not bring its own final
// punctuation.
QString AppLocalizationsEs::errorListUnreadable(const QString &error) const {
    return QStringLiteral("No se puede leer la lista (") + error + QStringLiteral(").");
}

QString AppLocalizationsEs::errorNoRowsRecognized() const {
    return QStringLiteral("No se reconoce ninguna fila: no es una lista de selección de Corvella.");
}

// Covers folders, devices and pipes in one message, so the caller need not say which of them it
// met. The sentence is about reading the path as a list, not about choosing a card or a
// destination.
QString AppLocalizationsEs::errorNotAFile() const {
    return QStringLiteral(
        "Es una carpeta, un dispositivo o una tubería, no un archivo: no se puede leer como lista.");
}

QString AppLocalizationsEs::errorNotASelectionList() const {
    return QStringLiteral("Este archivo JSON no es una lista de selección de Corvella.");
}

// The code is printed in decimal with its sign, so a negative value stays visible as such.
QString AppLocalizationsEs::exifToolExitCode(qint64 code) const {
    return QStringLiteral("Código de error ") + QString::number(code);
}

QString AppLocalizationsEs::exifToolMissing() const {
    return QStringLiteral("Falta ExifTool: no se escribirán las estrellas ni las notas.");
}

QString AppLocalizationsEs::exifToolReady(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" listo");
}

// The character is set between typographic quotation marks so that a punctuation mark or a space
// can still be seen in the sentence. A line break could not be shown this way, which is why
// exifToolRefusedLineBreak has wording of its own.
QString AppLocalizationsEs::exifToolRefusedCharacter(const QString &character) const {
    return QStringLiteral("no admite “") + character + QStringLiteral("” en el nombre de archivo");
}

QString AppLocalizationsEs::exifToolRefusedLineBreak() const {
    return QStringLiteral("no admite un salto de línea en el nombre de archivo");
}

QString AppLocalizationsEs::exifToolSearching() const {
    return QStringLiteral("Buscando ExifTool…");
}

// Prints the signal number and not its name: 9 gives "detenido por la señal 9".
QString AppLocalizationsEs::exifToolStoppedBySignal(qint64 signal) const {
    return QStringLiteral("detenido por la señal ") + QString::number(signal);
}

// The abbreviation "s" is the same for one second and for many, so no singular branch is needed;
// 30 gives "sin respuesta tras 30 s".
QString AppLocalizationsEs::exifToolTimedOut(qint64 seconds) const {
    return QStringLiteral("sin respuesta tras ") + QString::number(seconds) + QStringLiteral(" s");
}

// Tells the user two things at once: the copy is the unchanged card file, and the rating and note
// live in the XMP file beside it. The second half holds only when those XMP files are being
// written.
QString AppLocalizationsEs::formatNotWritable() const {
    return QStringLiteral("ExifTool no puede escribir este formato de archivo, así que la copia es el archivo de la tarjeta sin cambios; los archivos XMP adjuntos llevan las estrellas y la nota de estos archivos");
}

QString AppLocalizationsEs::importButton() const {
    return QStringLiteral("Importar");
}

QString AppLocalizationsEs::keepCopying() const {
    return QStringLiteral("Seguir copiando");
}

QString AppLocalizationsEs::listFormatText() const {
    return QStringLiteral("Lista de texto");
}

QString AppLocalizationsEs::listTitle() const {
    return QStringLiteral("Lista de selección");
}

QString AppLocalizationsEs::listTypeLabel() const {
    return QStringLiteral("Listas de selección");
}

// Covers two cases, the backup folder being the card itself or lying somewhere on it. It ends by
// saying nothing was copied, so it belongs to a check made before the first copy.
QString AppLocalizationsEs::logBackupIsSource() const {
    return QStringLiteral("La carpeta de copia de seguridad es la propia tarjeta de memoria o está en ella. Elige una carpeta de copia de seguridad fuera de la tarjeta: no se ha copiado nada.");
}

// Three relations are ruled out: the same folder as the destination, a folder inside it, and a
// folder that contains it. For a destination D:/Fotos that means D:/Fotos, D:/Fotos/Copia and D:/
// respectively.
QString AppLocalizationsEs::logBackupOverlapsTarget() const {
    return QStringLiteral("La carpeta de copia de seguridad debe ser una carpeta aparte: ni la carpeta de destino, ni dentro de ella, ni una que la contenga. Elige otra carpeta de copia de seguridad: no se ha copiado nada.");
}

// A warning, not a refusal: unlike logBackupOverlapsTarget it does not say that copying was
// stopped, only that a second copy on the same drive will not survive the loss of that drive.
QString AppLocalizationsEs::logBackupSameDrive() const {
    return QStringLiteral("La carpeta de copia de seguridad está en la misma unidad que la carpeta de destino: la segunda copia no protege contra la pérdida de esa unidad.");
}

// True only while no file has been copied. A cancellation after that point needs
// logCancelledFinished, which reports what was done.
QString AppLocalizationsEs::logCancelledDuringSearch() const {
    return QStringLiteral("Cancelado: todavía no se ha copiado nada.");
}

QString AppLocalizationsEs::logBackupBusy(const QString &folder) const {
    return QStringLiteral("Otra importación está escribiendo en la carpeta de copia de seguridad: ") + folder + QStringLiteral(". Espera a que termine o elige otra carpeta. No se ha copiado nada.");
}

// Two colons separate three parts: the file, the fact that only the destination copy exists, and
// the cause. The cause can therefore be a lower-case fragment such as the one from
// backupSidecarTaken.
QString AppLocalizationsEs::logBackupFailed(const QString &file, const QString &reason) const {
    return file + QStringLiteral(": copiado solo en la carpeta de destino: ") + reason;
}

// Says that backups end here while copies to the destination go on. logTargetLost is the stricter
// counterpart: losing the destination stops the copying.
QString AppLocalizationsEs::logBackupLost(const QString &folder) const {
    return QStringLiteral("La carpeta de copia de seguridad ya no está o ha sido sustituida: ") + folder + QStringLiteral(". No se harán más copias de seguridad; las copias en la carpeta de destino continúan.");
}

// The order on screen is needed first, then available, matching the parameters. Both are finished
// texts with units, and needed must already include the reserve that the sentence mentions.
QString AppLocalizationsEs::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("No hay espacio suficiente en la carpeta de copia de seguridad: se necesitan ") + needed + QStringLiteral(" (con reserva) y hay ") + available + QStringLiteral(" libres; no se ha copiado nada.");
}

QString AppLocalizationsEs::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("No se puede escribir en la carpeta de copia de seguridad: ") + folder + QStringLiteral(". Comprueba los permisos o elige otra carpeta.");
}

// Continues a plan that has already named the files: "de cada una" has no noun of its own here. It
// also states the source of the backup, which is made from the destination copy and not from a
// second read of the card.
QString AppLocalizationsEs::logBackupPlan(const QString &folder) const {
    return QStringLiteral("Una segunda copia de cada una en la carpeta de copia de seguridad ") + folder + QStringLiteral(", hecha a partir de la copia del destino y releída");
}

QString AppLocalizationsEs::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Copia anterior reemplazada en la carpeta de copia de seguridad: ") + name;
}

// The first name is the one already taken and savedAs the one actually used. With "A1.JPG" and
// "A1-2.JPG" the line ends "copia de seguridad guardada como A1-2.JPG"; swapping the arguments
// would still compile and mislead the user.
QString AppLocalizationsEs::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Ya hay otro archivo ") + name + QStringLiteral(" en la carpeta de copia de seguridad: copia de seguridad guardada como ") + savedAs;
}

QString AppLocalizationsEs::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("No se puede acceder a la carpeta de copia de seguridad: ") + folder + QStringLiteral(". ¿Está conectada la unidad?");
}

// Adjective and verb both change with the number, "verificada… coincide" against "verificadas…
// coinciden", so each branch of the conditional has its full sentence. Both compare the backup
// with the destination copy, not with the card.
QString AppLocalizationsEs::logBackupVerified(qint64 count) const {
    return usesOneForm(count) ? QStringLiteral("1 copia de seguridad verificada: releída de su disco, coincide con la copia del destino")
                              : QString::number(count) + QStringLiteral(" copias de seguridad verificadas: releídas de su disco, coinciden con las copias del destino");
}

// Adds the final full stop, so summary must come without one. "1 archivo copiado" gives
// "Cancelado: 1 archivo copiado.".
QString AppLocalizationsEs::logCancelledFinished(const QString &summary) const {
    return QStringLiteral("Cancelado: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsEs::logCardEmpty() const {
    return QStringLiteral("No se encontraron archivos en la tarjeta.");
}

QString AppLocalizationsEs::logCardEjected(const QString &label) const {
    return QStringLiteral("Ya se puede retirar ") + label;
}

// label is the name of the card and folder the place where it is mounted. Both are QStrings, so
// the compiler will not notice if they are exchanged.
QString AppLocalizationsEs::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Tarjeta de memoria insertada: ") + label + QStringLiteral(" en ") + folder;
}

QString AppLocalizationsEs::logCardNotFound(const QString &folder) const {
    return QStringLiteral("No se encontró la tarjeta de memoria: ") + folder;
}

// Speaks of a second attempt already under way, so it fits only where another copy from the card
// really follows. The mismatch here is between the copy and the card file; logCopyReadBackRetry is
// for a copy that reads back differently from what was written.
QString AppLocalizationsEs::logCardReadRetry() const {
    return QStringLiteral("la copia no coincide con el archivo de la tarjeta: se copia otra vez desde la tarjeta");
}

// Without the chain file there is nothing to compare the generations with. The text therefore says
// that changes cannot be checked, which is different from saying that none were found.
QString AppLocalizationsEs::logChainMissing() const {
    return QStringLiteral("El recibo no tiene archivo de cadena: no se puede comprobar si sus generaciones han cambiado.");
}

QString AppLocalizationsEs::logCardRemoved(const QString &label) const {
    return QStringLiteral("Se ha retirado la tarjeta de memoria ") + label;
}

// Ends with the same conclusion as logChainMissing, but for a chain file that exists and could not
// be read, so the cause is given in parentheses.
QString AppLocalizationsEs::logChainUnreadable(const QString &reason) const {
    return QStringLiteral("No se puede leer el archivo de cadena del recibo (") + reason + QStringLiteral("): no se puede comprobar si sus generaciones han cambiado.");
}

QString AppLocalizationsEs::logChooseCardFirst() const {
    return QStringLiteral("Elige primero la tarjeta de memoria.");
}

QString AppLocalizationsEs::logChooseTargetFirst() const {
    return QStringLiteral("Elige primero la carpeta de destino.");
}

QString AppLocalizationsEs::logCopyReadBackRetry() const {
    return QStringLiteral("la copia leída de nuevo del disco difiere de lo escrito: se copia otra vez desde la tarjeta");
}

// An unknown amount of free space is reported as unknown instead of as zero, and the text adds
// that the real import would go ahead without this check.
QString AppLocalizationsEs::logDryRunSpaceUnknown() const {
    return QStringLiteral("No se pudo determinar el espacio libre; la importación no lo comprobaría.");
}

QString AppLocalizationsEs::logCommentChanged(const QString &file) const {
    return QStringLiteral("Nota cambiada: ") + file;
}

// count is the number of further files that share the name, not counting file itself. For "A1.JPG"
// and 2 the line reads "Nota cambiada: A1.JPG (y 2 archivos con el mismo nombre)". With no such
// files, logCommentChanged is the fitting message.
QString AppLocalizationsEs::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Nota cambiada: ") + file +
               QStringLiteral(" (y 1 archivo con el mismo nombre)");
    return QStringLiteral("Nota cambiada: ") + file + QStringLiteral(" (y ") + QString::number(count) +
           QStringLiteral(" archivos con el mismo nombre)");
}

// Claims only that the data read back from disk matches what was written. It makes no statement
// about the card file, so it should not be reused for a comparison with the card.
QString AppLocalizationsEs::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copia verificada: leída de nuevo del disco, coincide con lo escrito");
    return QString::number(count) + QStringLiteral(" copias verificadas: leídas de nuevo del disco, coinciden con lo escrito");
}

QString AppLocalizationsEs::logCopyNotKept(const QString &reason) const {
    return QStringLiteral("La copia de ExifTool se descarta: ") + reason;
}

// size is the total for all the files and sits between the count and the folder: 12, "340 MB" and
// "D:/Fotos" give "12 archivos (340 MB) a D:/Fotos".
QString AppLocalizationsEs::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("1 archivo (") + size + QStringLiteral(") a ") + folder;
    return QString::number(count) + QStringLiteral(" archivos (") + size + QStringLiteral(") a ") + folder;
}

// The left side is the path on the card and the right side the planned copy, so the arrow shows
// the direction of the copy.
QString AppLocalizationsEs::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

// Uses the conditional "crearía" because a dry run only describes what an import would do. The
// other dry-run texts keep to that mood so the log cannot be taken for a record of real copies.
QString AppLocalizationsEs::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral("La carpeta de destino aún no existe; la importación la crearía: ") + folder;
}

// The verb comes before the number and has to agree with it: "se copiaría 1 archivo" but "se
// copiarían 12 archivos". That is why the branches differ from their first words and cannot share
// a prefix.
QString AppLocalizationsEs::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("Simulación: se copiaría 1 archivo (") + size + QStringLiteral(") a ") +
               folder + QStringLiteral(" – no se escribió nada.");
    return QStringLiteral("Simulación: se copiarían ") + QString::number(count) +
           QStringLiteral(" archivos (") + size + QStringLiteral(") a ") + folder +
           QStringLiteral(" – no se escribió nada.");
}

QString AppLocalizationsEs::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Simulación ") + time + QStringLiteral(" ---");
}

// Describes both possible results because the dry run leaves open which applies: an earlier copy
// of the same photo would be replaced, while an unrelated file would stay and the new copy would
// get a number.
QString AppLocalizationsEs::logDryRunNameTaken(const QString &name) const {
    return name + QStringLiteral(
                      " ya está en la carpeta de destino: una copia anterior de esta foto se "
                      "reemplazaría, cualquier otro archivo se conservaría y la copia recibiría un número");
}

// Shows the arguments in the reverse of their order: needed comes first in the signature, but
// available is printed first. With "2 GB" and "50 GB" the line is "Espacio libre: 50 GB, se
// necesitan 2 GB (con una reserva)".
QString AppLocalizationsEs::logDryRunSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Espacio libre: ") + available + QStringLiteral(", se necesitan ") + needed +
           QStringLiteral(" (con una reserva)");
}

QString AppLocalizationsEs::logEjectFailed(const QString &label, const QString &reason) const {
    return QStringLiteral("No se pudo expulsar ") + label + QStringLiteral(": ") + reason;
}

// For an ExifTool message that says nothing about the fate of the file. When the file was still
// copied but lacks its metadata, logExifToolFailed adds that.
QString AppLocalizationsEs::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason;
}

QString AppLocalizationsEs::logExifToolFailed(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason + QStringLiteral(" – archivo copiado sin metadatos");
}

QString AppLocalizationsEs::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" encontrado");
}

QString AppLocalizationsEs::logExifToolMissing() const {
    return QStringLiteral("No se encontró ExifTool: los archivos se copiarán sin estrellas ni notas.");
}

// The path comes first in this group of verification lines, so that differing, missing, unlisted,
// unreadable and verified files line up in the log and can be scanned by name.
QString AppLocalizationsEs::logFileDiffers(const QString &path) const {
    return path + QStringLiteral(": difiere del recibo");
}

QString AppLocalizationsEs::logFileMissing(const QString &path) const {
    return path + QStringLiteral(": falta");
}

// The opposite of logFileMissing: here the file is in the folder and the receipt does not mention
// it, while there the receipt's file is absent.
QString AppLocalizationsEs::logFileUnlisted(const QString &path) const {
    return path + QStringLiteral(": no figura en el recibo");
}

// Separate from logFileDiffers because an unreadable file could not be compared at all; the reason
// says what prevented the reading.
QString AppLocalizationsEs::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral(": no se puede leer (") + reason + u')';
}

QString AppLocalizationsEs::logFileVerified(const QString &path) const {
    return path + QStringLiteral(": verificado");
}

QString AppLocalizationsEs::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 archivo encontrado.");
    return QString::number(count) + QStringLiteral(" archivos encontrados.");
}

// summary is expected without a closing full stop, which is added here. Fragments such as those
// from summaryCopied and summaryMissing have that form: "3 archivos copiados" gives "Terminado: 3
// archivos copiados.".
QString AppLocalizationsEs::logFinished(const QString &summary) const {
    return QStringLiteral("Terminado: ") + summary + QStringLiteral(".");
}

// The four generation messages separate distinct findings: altered after writing, named by the
// chain but absent, present but not in the chain, and unreadable. Only this one states that the
// content was changed.
QString AppLocalizationsEs::logGenerationAltered(const QString &name) const {
    return QStringLiteral("La generación ") + name + QStringLiteral(" del recibo se modificó después de escribirse.");
}

QString AppLocalizationsEs::logGenerationMissing(const QString &name) const {
    return QStringLiteral("Falta la generación ") + name + QStringLiteral(" que nombra la cadena del recibo.");
}

// The reverse of logGenerationMissing: the generation was found, but the chain does not list it,
// so there is no recorded value to hold it against.
QString AppLocalizationsEs::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("La generación ") + name + QStringLiteral(" no figura en la cadena del recibo.");
}

QString AppLocalizationsEs::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("No se puede leer la generación ") + name + QStringLiteral(" del recibo.");
}

QString AppLocalizationsEs::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Importación ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsEs::logListCleared() const {
    return QStringLiteral("Lista de selección vaciada.");
}

// The outcome when the user keeps the current list at the question asked by replaceListMessage:
// the new list is not loaded and the corrected notes stay.
QString AppLocalizationsEs::logListKept() const {
    return QStringLiteral("No se ha cargado la nueva lista: se conservan las notas corregidas.");
}

// format is a readable name and not a file extension rule; with the text from listFormatText the
// line is "Cargada: lista.txt (Lista de texto)".
QString AppLocalizationsEs::logLoaded(const QString &file, const QString &format) const {
    return QStringLiteral("Cargada: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

// Does not say that loading failed. The list is used as far as it is understood, and the advice to
// update applies only if something is missing from it.
QString AppLocalizationsEs::logNewerListFormat() const {
    return QStringLiteral("La lista procede de una versión más reciente de Corvella. Si falta algo, "
                          "actualiza Corvella Desktop.");
}

QString AppLocalizationsEs::logNoList() const {
    return QStringLiteral("No hay ninguna lista de selección cargada.");
}

// For a name that the destination file system cannot store. It is kept apart from
// logRenamedForeign, where the name itself is valid but already belongs to another file.
QString AppLocalizationsEs::logNameAdjusted(const QString &name, const QString &savedAs) const {
    return QStringLiteral("El sistema de archivos del destino no admite algunos caracteres de ") + name +
           QStringLiteral(": guardado como ") + savedAs;
}

// Explains a change in how earlier copies are recognised: without stored file times, capture time
// and size take their place.
QString AppLocalizationsEs::logNoFileTimes(const QString &folder) const {
    return QStringLiteral("El sistema de archivos de ") + folder +
           QStringLiteral(" no guarda las horas de los archivos: las copias anteriores se reconocen por su hora de captura y su tamaño");
}

// Defines what counts as having a receipt: an ascmhl folder with hash lists inside. The folder
// name is part of the ASC MHL format and must stay untranslated.
QString AppLocalizationsEs::logNoReceipt(const QString &folder) const {
    return QStringLiteral("No hay recibo en ") + folder + QStringLiteral(": no tiene carpeta ascmhl con listas de hashes.");
}

QString AppLocalizationsEs::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("No hay espacio suficiente en la carpeta de destino: se necesitan ") + needed +
           QStringLiteral(" (con reserva) y hay ") + available +
           QStringLiteral(" libres; no se ha copiado nada.");
}

// The singular and plural also move the number to another place, "en 1 foto" against "en 12
// fotos", and change "Hora" to "Horas" at the start.
QString AppLocalizationsEs::logPhotoTimesRead(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Hora de captura leída en 1 foto para distinguir archivos del mismo nombre.");
    return QStringLiteral("Horas de captura leídas en ") + QString::number(count) +
           QStringLiteral(" fotos para distinguir archivos del mismo nombre.");
}

QString AppLocalizationsEs::logNothingToCopy() const {
    return QStringLiteral("No hay archivos que coincidan: no se ha copiado nada.");
}

QString AppLocalizationsEs::logReady() const {
    return QStringLiteral("Listo. Abre una lista de selección o arrástrala a la ventana.");
}

QString AppLocalizationsEs::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("No se escribió el recibo: ") + reason;
}

QString AppLocalizationsEs::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Recibo escrito: ") + path;
}

// The action is appended unchanged after the colon, as in logUndone, so a short phrase without a
// final full stop reads best: "1 fila quitada" gives "Rehecho: 1 fila quitada".
QString AppLocalizationsEs::logRedone(const QString &action) const {
    return QStringLiteral("Rehecho: ") + action;
}

QString AppLocalizationsEs::logRemovedFile(const QString &file) const {
    return QStringLiteral("Quitado: ") + file;
}

// Has no final full stop, unlike logRowsRecognized, which leaves the phrase usable inside a longer
// line such as the one logUndone builds.
QString AppLocalizationsEs::logRemovedRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 fila quitada");
    return QString::number(count) + QStringLiteral(" filas quitadas");
}

QString AppLocalizationsEs::logRenamed(const QString &name) const {
    return QStringLiteral("El nombre ya existe: guardado como ") + name;
}

// Says that the existing file is a different one and was left in place, the new copy taking
// savedAs. logReplaced is for the other case, where the file of that name was an earlier copy and
// has been overwritten.
QString AppLocalizationsEs::logRenamedForeign(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Ya hay otro archivo ") + name +
           QStringLiteral(" en la carpeta de destino: guardado como ") + savedAs;
}

QString AppLocalizationsEs::logReplaced(const QString &name) const {
    return QStringLiteral("Copia anterior reemplazada: ") + name;
}

// For rows that disagree about one photo. Only one copy is made, and it takes the highest rating
// and every note: rows with 3 and 5 stars give a copy with 5. rows is a ready-made list such as "3
// y 7".
QString AppLocalizationsEs::logRowsMerged(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": las filas ") + rows +
           QStringLiteral(" nombran la misma foto con estrellas o notas distintas; su única copia lleva las estrellas más altas y todas las notas");
}

QString AppLocalizationsEs::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 fila reconocida.");
    return QString::number(count) + QStringLiteral(" filas reconocidas.");
}

QString AppLocalizationsEs::logSearchingCard() const {
    return QStringLiteral("Buscando en la tarjeta…");
}

QString AppLocalizationsEs::logSearchingCardRecursive() const {
    return QStringLiteral("Buscando en la tarjeta y sus subcarpetas…");
}

// For rows that agree on stars and note, so nothing has to be combined. Choosing between this and
// logRowsMerged depends on that agreement, not on how many rows there are.
QString AppLocalizationsEs::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": las filas ") + rows +
           QStringLiteral(" nombran la misma foto con las mismas estrellas y nota; una copia sirve para todas");
}

// Both the noun and the closing pronoun depend on the number: "1 subcarpeta… en ella" against "4
// subcarpetas… en ellas". It announces a widening of the search after the top level gave nothing.
QString AppLocalizationsEs::logSearchingSubfolders(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Nada en el nivel superior, pero hay 1 subcarpeta: se busca también en ella.");
    return QStringLiteral("Nada en el nivel superior, pero hay ") + QString::number(count) +
           QStringLiteral(" subcarpetas: se busca también en ellas.");
}

QString AppLocalizationsEs::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("No se ha escrito el archivo XMP complementario: ") + reason;
}

// The XMP file already there belongs to something else and is kept, so the photo ends up without
// one of its own. Unlike with photos in logRenamedForeign, no numbered alternative is offered.
QString AppLocalizationsEs::logSidecarKept(const QString &name) const {
    return QStringLiteral("Ya hay otro ") + name +
           QStringLiteral(" en la carpeta de destino: se deja sin cambios y no se escribe el archivo XMP "
                          "complementario");
}

// The source already lies in the destination folder, so copying it would mean writing onto the
// original. The message stresses that the original is untouched.
QString AppLocalizationsEs::logSkippedSourceFolder(const QString &file) const {
    return file + QStringLiteral(": ya está en la carpeta de destino; se omite y el original no se toca.");
}

QString AppLocalizationsEs::logSourceInBackup() const {
    return QStringLiteral("La tarjeta de memoria está dentro de la carpeta de copia de seguridad. Elige otra carpeta de copia de seguridad: no se ha copiado nada.");
}

// The reverse of logTargetIsSource: here the card lies inside the destination, there the
// destination is the card or lies on it. Both stop before any copy, but the user has to look for
// the problem in a different place.
QString AppLocalizationsEs::logSourceInTarget() const {
    return QStringLiteral("La tarjeta de memoria está dentro de la carpeta de destino. Elige otra carpeta de "
                          "destino: no se ha copiado nada.");
}

QString AppLocalizationsEs::logTargetIsSource() const {
    return QStringLiteral("La carpeta de destino es la propia tarjeta de memoria o está en ella. Elige una "
                          "carpeta de destino fuera de la tarjeta: no se ha copiado nada.");
}

// The full stop that opens the second literal closes the sentence right after the path, so folder
// should be passed without punctuation of its own.
QString AppLocalizationsEs::logTargetBusy(const QString &folder) const {
    return QStringLiteral("Otra importación está escribiendo en la carpeta de destino: ") + folder +
           QStringLiteral(". Espera a que termine o elige otra carpeta. No se ha copiado nada.");
}
// Used once copying has begun, hence "Copia detenida" and not the "nothing was copied" found in
// the checks made beforehand. It offers both likely causes because a vanished folder does not
// reveal which one applies.
QString AppLocalizationsEs::logTargetLost(const QString &folder) const {
    return QStringLiteral("La carpeta de destino ha desaparecido durante la importación: ") + folder +
           QStringLiteral(
               ". ¿Se ha desconectado la unidad o se ha movido o eliminado la carpeta? Copia detenida.");
}
QString AppLocalizationsEs::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("No se puede escribir en la carpeta de destino: ") + folder +
           QStringLiteral(". Comprueba los permisos o elige otra carpeta.");
}

// Differs from logTargetNotWritable in the advice: an unreachable folder suggests an unplugged
// drive, while a folder that refuses writing suggests permissions.
QString AppLocalizationsEs::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("No se puede acceder a la carpeta de destino: ") + folder +
           QStringLiteral(". ¿Está conectada la unidad?");
}

QString AppLocalizationsEs::logTitle() const {
    return QStringLiteral("Registro");
}

QString AppLocalizationsEs::logUndone(const QString &action) const {
    return QStringLiteral("Deshecho: ") + action;
}

QString AppLocalizationsEs::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Error inesperado: ") + error;
}

QString AppLocalizationsEs::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("Una importación está escribiendo en ") + folder + QStringLiteral(": verifíquela cuando haya terminado.");
}

// The final character literal supplies the full stop, so the summary passed in must not end with
// one.
QString AppLocalizationsEs::logVerifyCancelled(const QString &summary) const {
    return QStringLiteral("Verificación cancelada: ") + summary + u'.';
}

QString AppLocalizationsEs::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Verificación terminada: ") + summary + u'.';
}

QString AppLocalizationsEs::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Carpeta no disponible: ") + folder + QStringLiteral(". ¿Está conectada la unidad?");
}

QString AppLocalizationsEs::logVerifyHeader(const QString &folder) const {
    return QStringLiteral("Verificando ") + folder + QStringLiteral(" con su recibo");
}

// Verification can still run on a read-only folder; what is lost is the entry of its results in
// the receipt. The text reports that limit and not a failure.
QString AppLocalizationsEs::logVerifyReadOnly(const QString &folder) const {
    return QStringLiteral("No se puede escribir en ") + folder + QStringLiteral(": los resultados no se añaden a su recibo.");
}

QString AppLocalizationsEs::logWithoutMetadata() const {
    return QStringLiteral("(sin metadatos)");
}

// Ends with a colon because the name of the file to be copied is meant to follow. markFoundTooltip
// has the same shape but is for a file that was matched without the user choosing it.
QString AppLocalizationsEs::markChosenTooltip() const {
    return QStringLiteral("Tu elección – se copiará:");
}

QString AppLocalizationsEs::markCountsCaption() const {
    return QStringLiteral("En la tarjeta:");
}

QString AppLocalizationsEs::markFoundTooltip() const {
    return QStringLiteral("En la tarjeta – se copiará:");
}

QString AppLocalizationsEs::memoryCard() const {
    return QStringLiteral("Tarjeta de memoria");
}

QString AppLocalizationsEs::menuChooseBackup() const {
    return QStringLiteral("Elegir carpeta de copia de seguridad…");
}

QString AppLocalizationsEs::menuChooseCard() const {
    return QStringLiteral("Elegir tarjeta de memoria…");
}

QString AppLocalizationsEs::menuChooseTarget() const {
    return QStringLiteral("Elegir carpeta de destino…");
}

QString AppLocalizationsEs::menuClearList() const {
    return QStringLiteral("Vaciar lista");
}

QString AppLocalizationsEs::menuCloseWindow() const {
    return QStringLiteral("Cerrar ventana");
}

QString AppLocalizationsEs::menuCopy() const {
    return QStringLiteral("Copiar");
}

QString AppLocalizationsEs::menuCut() const {
    return QStringLiteral("Cortar");
}

QString AppLocalizationsEs::menuEdit() const {
    return QStringLiteral("Edición");
}

QString AppLocalizationsEs::menuFile() const {
    return QStringLiteral("Archivo");
}

QString AppLocalizationsEs::menuOpenList() const {
    return QStringLiteral("Abrir lista de selección…");
}

QString AppLocalizationsEs::menuPaste() const {
    return QStringLiteral("Pegar");
}

QString AppLocalizationsEs::menuRedo() const {
    return QStringLiteral("Rehacer");
}

QString AppLocalizationsEs::menuRemoveSelection() const {
    return QStringLiteral("Quitar filas seleccionadas");
}

QString AppLocalizationsEs::menuSelectAll() const {
    return QStringLiteral("Seleccionar todo");
}

QString AppLocalizationsEs::menuStartImport() const {
    return QStringLiteral("Iniciar importación");
}

QString AppLocalizationsEs::menuUndo() const {
    return QStringLiteral("Deshacer");
}

QString AppLocalizationsEs::menuVerifyFolder() const {
    return QStringLiteral("Verificar carpeta…");
}

QString AppLocalizationsEs::menuWindow() const {
    return QStringLiteral("Ventana");
}

QString AppLocalizationsEs::open() const {
    return QStringLiteral("Abrir");
}

QString AppLocalizationsEs::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" encontradas");
}

QString AppLocalizationsEs::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" no están en la tarjeta");
}

// "por elegir" does not vary with the number, so one wording serves for every count.
QString AppLocalizationsEs::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" por elegir");
}

// Makes sense only for two or more files, as its plural and "nothing tells them apart" show. It
// also states the fallback: without a choice in the preview, the newest file is copied.
QString AppLocalizationsEs::markSeveralTooltip(qint64 count) const {
    return QString::number(count) + QStringLiteral(" archivos con este nombre y nada los distingue: se copia el más reciente si no eliges en la vista previa.");
}

QString AppLocalizationsEs::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Abrir lista de selección (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsEs::outcomeCancelled() const {
    return QStringLiteral("La importación se canceló antes de este archivo.");
}

QString AppLocalizationsEs::outcomeChosenNewest() const {
    return QStringLiteral("El más reciente de los archivos con el mismo nombre: nada los distinguía");
}

QString AppLocalizationsEs::outcomeCopied() const {
    return QStringLiteral("Copiado");
}

// count is the number of candidates including the one chosen, so 3 means one file was taken and
// two were left: "Elegido entre 3: el más reciente, nada los distinguía".
QString AppLocalizationsEs::outcomeChosenAmong(qint64 count) const {
    return QStringLiteral("Elegido entre ") + QString::number(count) + QStringLiteral(": el más reciente, nada los distinguía");
}

QString AppLocalizationsEs::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Copiado como ") + name;
}

QString AppLocalizationsEs::outcomeCopiedRenamed() const {
    return QStringLiteral("Copiado con otro nombre");
}

QString AppLocalizationsEs::outcomeCountsCaption() const {
    return QStringLiteral("Entradas:");
}

// Marks a partial success: the photo reached the destination, but the backup copy was not made.
// logBackupFailed is the log line that also gives the cause.
QString AppLocalizationsEs::outcomeDestinationOnly() const {
    return QStringLiteral("Copiado solo en la carpeta de destino");
}

QString AppLocalizationsEs::outcomeFiltered() const {
    return QStringLiteral("Omitido por el filtro de valoración");
}

QString AppLocalizationsEs::outcomeMissing() const {
    return QStringLiteral("No encontrado en la tarjeta");
}

QString AppLocalizationsEs::outcomeNotCopied() const {
    return QStringLiteral("Sin copiar");
}

QString AppLocalizationsEs::outcomeVerified() const {
    return QStringLiteral("Leída de nuevo del disco y verificada");
}

QString AppLocalizationsEs::outcomeWithoutMetadata() const {
    return QStringLiteral("Copiado sin estrellas ni notas");
}

// Combines the number of candidates, the folder of the chosen one and why it won. "A1.JPG", 2,
// "100MSDCF" and the text from planReasonNewest give "A1.JPG: 2× en la tarjeta – elegido de
// 100MSDCF (archivo más reciente)".
QString AppLocalizationsEs::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    return file + QStringLiteral(": ") + QString::number(count) +
           QStringLiteral("× en la tarjeta – elegido de ") + folder + QStringLiteral(" (") + reason +
           QStringLiteral(")");
}

// row is printed as received, so pass the number the user sees in the list and not a zero-based
// index, otherwise the message points to the row above.
QString AppLocalizationsEs::outcomeMergedInto(qint64 row) const {
    return QStringLiteral("Combinada en la fila ") + QString::number(row);
}

// The unit " h" is added here, so offset must be hours without a unit: "2" gives "difieren 2 h".
// This version speaks of all the card's files; planCameraClockOffset limits the same statement to
// one camera.
QString AppLocalizationsEs::planClockOffset(const QString &offset) const {
    return QStringLiteral("Los archivos de la tarjeta difieren ") + offset +
           QStringLiteral(" h de las horas de captura de la lista (zona horaria u horario de verano); se "
                          "tiene en cuenta.");
}

QString AppLocalizationsEs::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Los archivos de ") + camera + QStringLiteral(" difieren ") + offset +
           QStringLiteral(" h de las horas de captura de la lista (zona horaria u horario de verano); se "
                          "tiene en cuenta.");
}

// Refers to the capture time stored in the photos, while planCameraClockOffset refers to the time
// of the files. The closing verb is plural here because it goes with "las horas de captura".
QString AppLocalizationsEs::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Las horas de captura en las fotos de ") + camera + QStringLiteral(" difieren ") +
           offset +
           QStringLiteral(" h de las de la lista (zona horaria u horario de verano); se tienen en cuenta.");
}

// file is the list entry left without a match and name the name looked for on the card. It differs
// from planMissing because files of that name do exist, but other entries have already claimed
// them.
QString AppLocalizationsEs::planFilesTaken(const QString &file, const QString &name) const {
    return QStringLiteral("Falta: ") + file + QStringLiteral(" – cada ") + name +
           QStringLiteral(" de la tarjeta ya corresponde a otra entrada de la lista");
}

// Warns that the match rests on the name alone. file is the name in the list, cameraFile the file
// picked on the card and folder where it lies, so a wrong match can be spotted by comparing them.
QString AppLocalizationsEs::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    return file + QStringLiteral(": elegido ") + cameraFile + QStringLiteral(" de ") + folder +
           QStringLiteral(" solo por el nombre (sin hora de captura para comparar)");
}

QString AppLocalizationsEs::planMissing(const QString &file) const {
    return QStringLiteral("Falta: ") + file;
}

// The photo exists but not in a format the mode allows. With the label from copyModeRawOnly and
// "JPG" available, it reads "A1: ningún formato adecuado para “Solo RAW” (disponible: JPG)".
QString AppLocalizationsEs::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    return file + QStringLiteral(": ningún formato adecuado para “") + mode +
           QStringLiteral("” (disponible: ") + available + QStringLiteral(")");
}

// Gives only a time of day, which is enough if the other photo was taken on the same date. When
// the date is what sets them apart, planOnlyOtherShotOnDate gives both.
QString AppLocalizationsEs::planOnlyOtherShot(const QString &file, const QString &time) const {
    return QStringLiteral("Falta: ") + file +
           QStringLiteral(" – en la tarjeta solo está la foto del mismo nombre tomada a las ") + time;
}

QString AppLocalizationsEs::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Falta: ") + file +
           QStringLiteral(" – en la tarjeta solo está la foto del mismo nombre tomada el ") + date +
           QStringLiteral(" a las ") + time;
}

QString AppLocalizationsEs::photoFileDamaged() const {
    return QStringLiteral("el archivo de la foto parece dañado");
}

// The planReason texts are lower-case fragments without a full stop because planChosen puts its
// reason between parentheses. This one states a match of times; planReasonClosestTime claims only
// the smallest difference.
QString AppLocalizationsEs::planReasonFileTime() const {
    return QStringLiteral("la hora del archivo coincide con la hora de captura");
}

QString AppLocalizationsEs::planReasonClosestTime() const {
    return QStringLiteral("hora de archivo más cercana");
}

// Based on the time recorded in the photo instead of the file's time, which is why it needs
// wording separate from planReasonFileTime.
QString AppLocalizationsEs::planReasonPhotoTime() const {
    return QStringLiteral("la hora de captura en la foto coincide");
}

QString AppLocalizationsEs::planReasonClosestPhotoTime() const {
    return QStringLiteral("hora de captura en la foto más cercana");
}

QString AppLocalizationsEs::planReasonNewest() const {
    return QStringLiteral("archivo más reciente");
}

QString AppLocalizationsEs::planReasonYourChoice() const {
    return QStringLiteral("tu elección");
}

// Announces a change of method: when file times do not fit the list at all, as can happen after
// files were copied, entries are assigned by name instead.
QString AppLocalizationsEs::planTimesUnreliable() const {
    return QStringLiteral("Las horas de los archivos no coinciden con las horas de captura de la lista "
                          "(¿copiados?): se asignan por nombre.");
}

QString AppLocalizationsEs::previewChooseAll() const {
    return QStringLiteral("Copiar todas");
}

QString AppLocalizationsEs::previewChooseAllTooltip() const {
    return QStringLiteral("Cada una se copia con su propio nombre.");
}

QString AppLocalizationsEs::previewChooseThis() const {
    return QStringLiteral("Copiar esta");
}

QString AppLocalizationsEs::previewChosenMark() const {
    return QStringLiteral("Elegida");
}

QString AppLocalizationsEs::previewNewestMark() const {
    return QStringLiteral("Más reciente");
}

QString AppLocalizationsEs::previewNothing() const {
    return QStringLiteral("Selecciona una fila para ver su foto en la tarjeta.");
}

QString AppLocalizationsEs::previewPlanning() const {
    return QStringLiteral("Buscando en la tarjeta…");
}

QString AppLocalizationsEs::previewTitle() const {
    return QStringLiteral("Vista previa");
}

QString AppLocalizationsEs::previewToggleTooltip() const {
    return QStringLiteral("Mostrar u ocultar la vista previa de la fila seleccionada");
}

QString AppLocalizationsEs::previewUnavailable() const {
    return QStringLiteral("Sin vista previa");
}

QString AppLocalizationsEs::ratingNone() const {
    return QStringLiteral("0 (ninguna)");
}

QString AppLocalizationsEs::ratingTitle() const {
    return QStringLiteral("Valoración");
}

// The singular leaves out the number altogether, "Quitar fila", since this is a command for the
// selected row. With 3 it becomes "Quitar 3 filas".
QString AppLocalizationsEs::removeRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Quitar fila");
    return QStringLiteral("Quitar ") + QString::number(count) + QStringLiteral(" filas");
}

QString AppLocalizationsEs::removeRowTooltip() const {
    return QStringLiteral("Quitar la fila de la lista de selección");
}

QString AppLocalizationsEs::replaceListConfirm() const {
    return QStringLiteral("Reemplazar");
}

// Warns of a permanent loss, unlike clearListMessage, which points to undo. The two texts should
// not be merged.
QString AppLocalizationsEs::replaceListMessage() const {
    return QStringLiteral("Has corregido notas en la lista de selección actual. Esas correcciones se "
                          "perderán si cargas la nueva lista.");
}

QString AppLocalizationsEs::replaceListTitle() const {
    return QStringLiteral("¿Reemplazar la lista?");
}

QString AppLocalizationsEs::searchSubfolders() const {
    return QStringLiteral("Buscar en subcarpetas");
}

// DCIM/100MSDCF is a folder path as cameras create it, not wording, so it stays the same in
// translation.
QString AppLocalizationsEs::searchSubfoldersTooltip() const {
    return QStringLiteral("Las tarjetas de memoria guardan las fotos en subcarpetas, p. ej. DCIM/100MSDCF.");
}

// Only the unit is added and nothing is converted: the caller divides the size, rounds it and
// picks GB, MB or KB by calling the matching method. "1,5" gives "1,5 GB".
QString AppLocalizationsEs::sizeGigabytes(const QString &value) const {
    return value + QStringLiteral(" GB");
}

QString AppLocalizationsEs::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral(" KB");
}

QString AppLocalizationsEs::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral(" MB");
}

// items is a ready-made list of what the user still has to provide. The opening word is the same
// as in planMissing, where it refers to a photo absent from the card, so change the two
// separately.
QString AppLocalizationsEs::stillNeeded(const QString &items) const {
    return QStringLiteral("Falta: ") + items;
}

QString AppLocalizationsEs::stopAndCloseConfirm() const {
    return QStringLiteral("Detener y cerrar");
}

QString AppLocalizationsEs::stopImportConfirm() const {
    return QStringLiteral("Detener la importación");
}

// Tells the user what stopping costs: finished copies are complete and remain, and the remaining
// files are skipped. The wording depends on a stop never leaving a half-written file counted as a
// copy.
QString AppLocalizationsEs::stopImportMessage() const {
    return QStringLiteral(
        "La importación sigue en marcha. Las copias ya hechas están completas; el resto no se copiará.");
}

QString AppLocalizationsEs::stopImportTitle() const {
    return QStringLiteral("¿Detener la importación?");
}

// Both branches print count itself instead of a fixed "1", but the noun and the adjective still
// change: "1 generación… modificada", "2 generaciones… modificadas".
QString AppLocalizationsEs::summaryAltered(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" generación del recibo modificada");
    return QString::number(count) + QStringLiteral(" generaciones del recibo modificadas");
}

QString AppLocalizationsEs::summaryBackup(qint64 count) const {
    return QString::number(count) + QStringLiteral(" en la carpeta de copia de seguridad");
}

QString AppLocalizationsEs::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 archivo copiado");
    return QString::number(count) + QStringLiteral(" archivos copiados");
}

QString AppLocalizationsEs::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" solo en el destino");
}

QString AppLocalizationsEs::summaryDiffers(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" diferente");
    return QString::number(count) + QStringLiteral(" diferentes");
}

// "con error" is the same in singular and plural, so no branch is needed: "1 con error", "5 con
// error". summaryBackup and summaryDestinationOnly work the same way.
QString AppLocalizationsEs::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" con error");
}

// A fragment without a full stop, like the other summary texts, so it can be placed in the
// sentence that logFinished or logCancelledFinished closes.
QString AppLocalizationsEs::summaryFiltered(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 omitido por el filtro de valoración");
    return QString::number(count) + QStringLiteral(" omitidos por el filtro de valoración");
}

QString AppLocalizationsEs::summaryMissing(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 no encontrado");
    return QString::number(count) + QStringLiteral(" no encontrados");
}

QString AppLocalizationsEs::summaryNotCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 sin copiar");
    return QString::number(count) + QStringLiteral(" sin copiar");
}

QString AppLocalizationsEs::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 archivo XMP complementario");
    return QString::number(count) + QStringLiteral(" archivos XMP complementarios");
}

QString AppLocalizationsEs::summaryUnlisted(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" fuera del recibo");
    return QString::number(count) + QStringLiteral(" fuera del recibo");
}

QString AppLocalizationsEs::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" archivo verificado");
    return QString::number(count) + QStringLiteral(" archivos verificados");
}

// These files were copied, only their stars and notes are absent, so the count describes a
// shortcoming of copies and not files that were left out as in summaryNotCopied.
QString AppLocalizationsEs::summaryWithoutMetadata(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copiado sin estrellas ni notas");
    return QString::number(count) + QStringLiteral(" copiados sin estrellas ni notas");
}

QString AppLocalizationsEs::targetFolder() const {
    return QStringLiteral("Carpeta de destino");
}

// The verb at the start agrees with the number, "Falta… 1 minuto" against "Faltan… 5 minutos", so
// a common opening for both branches would be wrong. The count is whole minutes, already rounded
// by the caller.
QString AppLocalizationsEs::timeLeftMinutes(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Falta aproximadamente 1 minuto");
    return QStringLiteral("Faltan aproximadamente ") + QString::number(count) + QStringLiteral(" minutos");
}

QString AppLocalizationsEs::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Falta aproximadamente 1 segundo");
    return QStringLiteral("Faltan aproximadamente ") + QString::number(count) + QStringLiteral(" segundos");
}

QString AppLocalizationsEs::useCard(const QString &label) const {
    return QStringLiteral("Usar ") + label;
}

QString AppLocalizationsEs::verifyTitle() const {
    return QStringLiteral("Verificación de carpeta");
}

QString AppLocalizationsEs::writeReceipt() const {
    return QStringLiteral("Escribir un recibo");
}

// Names the format and the ascmhl folder because other tools look for exactly these; logNoReceipt
// uses the same folder name, and the two must agree.
QString AppLocalizationsEs::writeReceiptHint() const {
    return QStringLiteral("Una lista de hashes ASC MHL en la carpeta ascmhl del destino, que cualquier herramienta de descarga puede comprobar");
}

QString AppLocalizationsEs::writeSidecars() const {
    return QStringLiteral("Escribir también archivos XMP complementarios");
}

// Ties the extra files to RAW photos and says who needs them, so the user can tell whether to turn
// the option on. The space at the end of the first literal keeps "para" and "programas" apart once
// the pieces are joined.
QString AppLocalizationsEs::writeSidecarsHint() const {
    return QStringLiteral("Guarda junto a cada archivo RAW un archivo .xmp con las estrellas y la nota, para "
                          "programas que solo leen archivos complementarios. Lightroom no los necesita.");
}

QString AppLocalizationsEs::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Requiere ExifTool.");
}

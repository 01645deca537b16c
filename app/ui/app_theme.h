#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QApplication;
class QWidget;

// The dark look of the window: the colours that carry a meaning, the greys, the fonts and the icons.
namespace AppTheme {

// Colours with a meaning across the screens.
inline constexpr QRgb accent = 0xFFFFB020;      // selection, primary action, active choice, drag
inline constexpr QRgb error = 0xFFFF5C5C;       // the remove action
inline constexpr QRgb card = 0xFFFF9E33;        // the memory card and the ExifTool warning
inline constexpr QRgb destination = 0xFF4DDB78; // the destination folder and ExifTool found
inline constexpr QRgb secondary = 0xFF9A9BA2;   // secondary text, disabled controls, unticked marks

// Neutral dark greys.
inline constexpr QRgb background = 0xFF121212;
inline constexpr QRgb page = 0xFF17181B;
inline constexpr QRgb surface = 0xFF1B1C20;
inline constexpr QRgb divider = 0xFF2E2F35;
inline constexpr QRgb track = 0xFF292A2F;
inline constexpr QRgb raised = 0xFF24252A;
inline constexpr QRgb text = 0xFFFFFFFF;
inline constexpr QRgb nearWhite = 0xDDFFFFFF;
inline constexpr QRgb logText = 0xFFD5D6DB;

// The height of pill-shaped buttons; their style sheet rounds them with half of it.
inline constexpr int pillHeight = 30;

// Tooltips appear after the pointer has rested this long.
inline constexpr int tooltipDelayMs = 600;

// Glyphs of the embedded icon font, by code point.
enum class Icon : char16_t {
    checklist = 0xe6b1,
    download = 0xf090,
    folderOpen = 0xe2c8,
    deleteOutline = 0xe92e,
    removeCircle = 0xe15c,
    edit = 0xe3c9,
    sdCard = 0xe623,
    folderUpload = 0xe9a3,
    moreHoriz = 0xe5d3,
    tune = 0xe429,
    star = 0xe838,
    receipt = 0xef6e,
    checkBadge = 0xef76,
    warning = 0xf083,
    commandKey = 0xeae7,
    returnKey = 0xe31b,
    expandMore = 0xe5cf,
    checkCircle = 0xe86c,
    checkCircleOutline = 0xe92d,
    searchOff = 0xea76,
    block = 0xe14b,
    filter = 0xef4f,
    priorityHigh = 0xe645,
    renamed = 0xe9a2,
    callSplit = 0xe0b6,
    photoLibrary = 0xe413,
    visibility = 0xe8f4,
};

// Sets the style, palette, style sheet, fonts and tooltip delay on the application, and loads the
// icon font. Call once after the application object exists.
void buildTheme(QApplication &app);

// Sizes are logical pixels (the points of the screens: 1/96 inch).
// The normal font at a size and weight.
QFont textFont(qreal size, QFont::Weight weight = QFont::Normal);
// The monospaced font for file names, paths and the log ("Menlo", then "Consolas", then "monospace").
QFont monospaceFont(qreal size);
// The icon font at a pixel size.
QFont iconFont(int pixelSize);
// The text that shows one icon when drawn in iconFont().
QString iconText(Icon icon);
// An icon drawn in one colour, for buttons and menus.
QIcon makeIcon(Icon icon, QColor color, int pixelSize = 18);
// True once the icon font is loaded.
bool iconFontLoaded();

// The label of the command key cap: "⌘" on macOS, the platform's name of the Control key elsewhere.
QString commandKeyLabel();
// A shortcut (command key plus one key) as the user sees it, e.g. "Ctrl+1".
QString shortcutText(int key);

// Sets a widget's style sheet only when it differs: the views refresh on every change, and a new
// style sheet costs a fresh polish.
void restyle(QWidget *widget, const QString &styleSheet);

// Fills `widget` with a pill in `color`: a rounded shape whose ends are half circles.
void paintPill(QWidget *widget, QColor color);

// Paints the rounded frame of a drop target on `widget`: amber and thicker while files are dragged over.
void paintDropFrame(QWidget *widget, bool dragging);

// A colour with a new alpha (0..1).
QColor withOpacity(QRgb color, qreal opacity);
// "rgba(r, g, b, a)" for style sheets.
QString cssColor(QColor color);

} // namespace AppTheme

/*
 * Draws text, circles and images on a QPrinter in cell units (a column is the logical dpi / 12 in
 * device units, a row the dpi / 6), and records each piece with its page in a journal. appareil()
 * makes the device on first need: a PDF file when a target path is set, else the default printer,
 * else a PDF printer without an output file that only supplies measures. The first output opens
 * the document through peindre() and commencer_document(). nouvelle_page() only marks a page as
 * pending, and fin_document() ends the painter, reports the state and drops the device. The shared
 * instance from imprimante() ends an open document when the application is about to quit.
 */
#include "imprimante.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace plateforme {
namespace {

// File-scope target, read by disponible() and appareil() each time they run; empty means the
// default printer.
QString g_cible_pdf;
// Printable width in columns asked for by a test; 0 or less keeps the quarter-inch margins.
double g_largeur_pdf = 0;

// A4 with the quarter-inch margins of a common desk printer, so that the
// printable width does not depend on the machine; or the width a test asked
// for, in points (a column is 6 points).
QPageLayout page_pdf()
{
    const QPageSize a4(QPageSize::A4);
    if (g_largeur_pdf <= 0)
        return QPageLayout(a4, QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                           QPageLayout::Millimeter);
    const double large = a4.size(QPageSize::Point).width();
    // A4 is about 595 points wide: with the 18-point left margin and 80 columns (480 points) the
    // right margin is about 97 points; a width wider than the page gives a margin of 0.
    const double droite = std::max(0.0, large - 18.0 - g_largeur_pdf * 6.0);
    return QPageLayout(a4, QPageLayout::Portrait, QMarginsF(18.0, 18.0, droite, 18.0),
                       QPageLayout::Point);
}

// Line feeds and carriage returns are layout matters: they draw nothing.
QString sans_fins_de_ligne(const QString &texte)
{
    QString s = texte;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// Journal numbers: 12.50 gives "12.5", 3.00 gives "3", and -0.001, formatted "-0.00", becomes "-0"
// and then "0".
QString nombre(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace

// Takes effect only when the next device is made, after fin_document() has dropped the current
// one.
void remplacer_cible_impression(const QString &pdf) { g_cible_pdf = pdf; }
QString police_chasse_fixe() { return QStringLiteral("Courier New"); }
QString cible_impression() { return g_cible_pdf; }
// Like the target, read only when page_pdf() builds the layout of a new device.
void remplacer_largeur_imprimable(double colonnes) { g_largeur_pdf = colonnes; }

Imprimante::Imprimante() = default;

Imprimante::~Imprimante()
{
    if (m_document)
        fin_document();
}

bool Imprimante::disponible() const
{
    // Makes no device: a default printer reported here may still be invalid or non-native in
    // appareil(), which then falls back to the measuring page.
    return !g_cible_pdf.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

QPrinter *Imprimante::appareil()
{
    // The device lasts until fin_document() resets it, so one document uses a single target
    // throughout.
    if (m_imprimante)
        return m_imprimante.get();
    if (!g_cible_pdf.isEmpty()) {
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_imprimante->setOutputFormat(QPrinter::PdfFormat);
        m_imprimante->setOutputFileName(g_cible_pdf);
        m_imprimante->setPageLayout(page_pdf());
        m_imprimante->setCreator(QCoreApplication::applicationName());
        m_vers_imprimante = true;
        return m_imprimante.get();
    }
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (!defaut.isNull()) {
        m_imprimante = std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
        // A default printer that is invalid or not in native format counts as no printer, and the
        // fallback below replaces it.
        m_vers_imprimante = m_imprimante->isValid()
                            && m_imprimante->outputFormat() == QPrinter::NativeFormat;
        if (m_vers_imprimante)
            return m_imprimante.get();
    }
    // No printer: an A4 page that goes nowhere still gives the measures, so
    // that a layout runs to its end and the caller learns the failure from
    // fin_document().
    m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_imprimante->setOutputFormat(QPrinter::PdfFormat);
    m_imprimante->setPageLayout(page_pdf());
    m_vers_imprimante = false;
    return m_imprimante.get();
}

// With a logical resolution of 1200 dpi, a column is 100 device units and a row is 200.
double Imprimante::unite_x() { return appareil()->logicalDpiX() / 12.0; }
double Imprimante::unite_y() { return appareil()->logicalDpiY() / 6.0; }

void Imprimante::definir_police(const QString &nom)
{
    // A blank name is ignored and the current face stays.
    if (!nom.trimmed().isEmpty())
        m_police = nom;
}

void Imprimante::definir_taille(double points)
{
    // A size of zero or less is ignored.
    if (points > 0)
        m_taille = points;
}

void Imprimante::definir_gras(bool gras) { m_gras = gras; }

static QFont police_de(const QString &nom, double taille, bool gras)
{
    QFont f(nom);
    // Where the machine does not know the face by that name, another
    // fixed-pitch face still keeps the columns.
    if (nom == police_chasse_fixe())
        f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(taille);
    f.setBold(gras);
    return f;
}

double Imprimante::largeur_imprimable()
{
    // Device pixels: the page rectangle in inches is rounded to 1/100 inch.
    return appareil()->pageRect(QPrinter::DevicePixel).width() / unite_x();
}

double Imprimante::hauteur_imprimable()
{
    return appareil()->pageRect(QPrinter::DevicePixel).height() / unite_y();
}

double Imprimante::largeur_texte(const QString &texte)
{
    // Measured on the device itself, so widths agree with what would be drawn, with or without a
    // real printer.
    const QFontMetricsF fm(police_de(m_police, m_taille, m_gras), appareil());
    return fm.horizontalAdvance(sans_fins_de_ligne(texte)) / unite_x();
}

QFontMetricsF Imprimante::metriques() { return QFontMetricsF(police_de(m_police, m_taille, m_gras), appareil()); }

double Imprimante::hauteur_ligne()
{
    const QFontMetricsF fm(police_de(m_police, m_taille, m_gras), appareil());
    return fm.lineSpacing() / unite_y();
}

void Imprimante::commencer_document()
{
    // Called before every output; only the first call after fin_document() clears the journal and
    // sets the page count to 1.
    if (m_document)
        return;
    m_journal.clear();
    m_document = true;
    m_page_attendue = false;
    m_pages = 1;
    m_etat = Etat::Pret;
    QPrinter *p = appareil();
    // Without a real target no painter is made: pieces are still recorded, but nothing is drawn,
    // and fin_document() returns false.
    if (!m_vers_imprimante) {
        m_etat = Etat::AucuneImprimante;
        return;
    }
    m_peintre = std::make_unique<QPainter>();
    if (!m_peintre->begin(p)) {
        m_peintre.reset();
        // The painter is dropped, so peindre() returns false for the rest of the document.
        m_etat = Etat::Echec;
    }
}

// Begins the document and the pending page; true when drawing reaches paper.
bool Imprimante::peindre()
{
    commencer_document();
    // The pending break is counted even without a painter, which keeps the journal's page numbers
    // right; only a real device is asked for newPage().
    if (m_page_attendue) {
        m_page_attendue = false;
        ++m_pages;
        if (m_peintre && !m_imprimante->newPage())
            m_etat = Etat::Echec;
    }
    return m_peintre && m_etat == Etat::Pret;
}

void Imprimante::noter(PieceImprimee p)
{
    p.page = m_pages;
    m_journal.append(p);
}

void Imprimante::imprimer(const QString &texte, bool fin_de_ligne)
{
    // Runs first, so that a pending break is applied before the piece takes its page number.
    const bool papier = peindre();
    const QString dessin = sans_fins_de_ligne(texte);
    const QFont f = police_de(m_police, m_taille, m_gras);
    const QFontMetricsF fm(f, appareil());
    const double ux = unite_x();
    const double uy = unite_y();
    const double largeur = fm.horizontalAdvance(dessin) / ux;
    // An empty text is not recorded, but with fin_de_ligne it still moves the position down one
    // line.
    if (!texte.isEmpty()) {
        PieceImprimee p;
        p.colonne = m_x;
        p.ligne = m_y;
        p.texte = texte;
        p.police = m_police;
        p.taille = m_taille;
        p.gras = m_gras;
        p.largeur = largeur;
        noter(p);
    }
    if (papier && !dessin.isEmpty()) {
        m_peintre->setFont(f);
        m_peintre->setPen(Qt::black);
        // drawText places the baseline, so adding the ascent puts the top of the text at row m_y.
        m_peintre->drawText(QPointF(m_x * ux, m_y * uy + fm.ascent()), dessin);
    }
    m_x += largeur;
    if (fin_de_ligne) {
        m_x = 0;
        // The advance comes from the current font, so a 12-point line moves y further than a
        // 10-point one.
        m_y += fm.lineSpacing() / uy;
    }
}

void Imprimante::cercle(double colonne, double ligne, double rayon)
{
    const bool papier = peindre();
    PieceImprimee p;
    p.genre = PieceImprimee::Cercle;
    p.colonne = colonne;
    p.ligne = ligne;
    // The radius is scaled by the column unit on both axes, which keeps the circle round.
    p.largeur = rayon;
    noter(p);
    if (!papier)
        return;
    const double ux = unite_x();
    QPen stylo(Qt::black);
    // A pen one screen pixel wide, at 96 pixels an inch.
    stylo.setWidthF(appareil()->logicalDpiX() / 96.0);
    m_peintre->setPen(stylo);
    m_peintre->setBrush(Qt::NoBrush);
    m_peintre->drawEllipse(QPointF(colonne * ux, ligne * unite_y()), rayon * ux, rayon * ux);
}

void Imprimante::imprimer_image(const QImage &image)
{
    const bool papier = peindre();
    // peindre() has already applied any pending break, but a null image records nothing.
    if (image.isNull())
        return;
    const double ux = unite_x();
    const double uy = unite_y();
    const double ppp = appareil()->logicalDpiX() / 96.0; // device units a screen pixel
    double l = image.width() * ppp;
    double h = image.height() * ppp;
    const QRectF page = appareil()->pageRect(QPrinter::DevicePixel);
    const double place_l = std::max(1.0, page.width() - m_x * ux);
    const double place_h = std::max(1.0, page.height() - m_y * uy);
    // One factor for both sides, never above 1: a 960 by 480 pixel image is 10 by 5 inches, and
    // with 8 inches of width left the factor is 0.8, giving 8 by 4 inches.
    const double reduction = std::min({1.0, place_l / l, place_h / h});
    l *= reduction;
    h *= reduction;
    PieceImprimee p;
    p.genre = PieceImprimee::Image;
    p.colonne = m_x;
    p.ligne = m_y;
    p.largeur = l / ux;
    p.hauteur = h / uy;
    noter(p);
    // The position does not move past the image.
    if (papier)
        m_peintre->drawImage(QRectF(m_x * ux, m_y * uy, l, h), image);
}

void Imprimante::nouvelle_page()
{
    // The page stays pending until peindre() runs, so a break followed only by fin_document() adds
    // no page.
    commencer_document();
    // Applied with the next output, so that a page break right before the
    // end of the document leaves no empty page.
    m_page_attendue = true;
    m_x = 0;
    m_y = 0;
}

bool Imprimante::fin_document()
{
    bool envoye = true;
    if (m_document) {
        if (m_peintre) {
            // A failing end() only turns Pret into Echec; an earlier AucuneImprimante or Echec
            // stays for message_erreur().
            if (!m_peintre->end() && m_etat == Etat::Pret)
                m_etat = Etat::Echec;
            m_peintre.reset();
        }
        envoye = m_etat == Etat::Pret;
        m_document = false;
    } else {
        // Ending without a document under way clears an earlier error state and returns true.
        m_etat = Etat::Pret;
    }
    m_page_attendue = false;
    m_imprimante.reset(); // the next document looks at the target again
    m_x = 0;
    m_y = 0;
    return envoye;
}

QString Imprimante::message_erreur() const
{
    switch (m_etat) {
    case Etat::AucuneImprimante:
        return QStringLiteral("Aucune imprimante n'est installée : impossible d'imprimer.");
    case Etat::Echec:
        return QStringLiteral("L'impression n'a pas pu se faire.");
    case Etat::Pret:
        break;
    }
    return QString();
}

QString Imprimante::journal_texte() const
{
    QString s;
    for (const PieceImprimee &p : m_journal) {
        // A bold 12-point Arial text at row 5, column 1 of page 1 gives "p1 l5 c1 Arial 12 gras
        // |text|"; the text keeps its line feeds, so one piece may span several lines.
        s += QStringLiteral("p%1 ").arg(p.page);
        switch (p.genre) {
        case PieceImprimee::Texte:
            s += QStringLiteral("l%1 c%2 %3 %4%5 |%6|")
                     .arg(nombre(p.ligne), nombre(p.colonne), p.police, nombre(p.taille),
                          p.gras ? QStringLiteral(" gras") : QString(), p.texte);
            break;
        case PieceImprimee::Cercle:
            s += QStringLiteral("cercle l%1 c%2 r%3")
                     .arg(nombre(p.ligne), nombre(p.colonne), nombre(p.largeur));
            break;
        case PieceImprimee::Image:
            s += QStringLiteral("image l%1 c%2 %3x%4")
                     .arg(nombre(p.ligne), nombre(p.colonne), nombre(p.largeur), nombre(p.hauteur));
            break;
        }
        s += QLatin1Char('\n');
    }
    return s;
}

Imprimante &imprimante()
{
    // Never destroyed: a document left open is sent when the program quits,
    // while the fonts and the event loop still exist.
    static Imprimante *unique = [] {
        auto *i = new Imprimante;
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [i] { i->fin_document(); });
        return i;
    }();
    return *unique;
}

} // namespace plateforme

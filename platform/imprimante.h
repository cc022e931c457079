#pragma once
// The printer, addressed in character cells: a column is 1/12 inch (120
// twips), a row 1/6 inch (240 twips), column 0 row 0 being the top-left
// corner of the printable area. It keeps a current position, a font, and a
// plain record of every piece put on paper so that layouts can be checked
// without reading the output back.
//
// A document begins with the first output and goes to the target at
// fin_document(); the target is the default printer, or a PDF file when one
// was set with remplacer_cible_impression().
//
// The printer starts on a fixed-pitch face, so that lines padded with blanks
// keep their columns; a print that wants another face sets it itself, and
// the face stays from one document to the next.
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QVector>
#include <memory>

class QPainter;
class QPrinter;

namespace plateforme {

// Where the next documents go: a PDF file, or the default printer when the
// path is empty. Read when a document (or a measure) first needs the device.
void remplacer_cible_impression(const QString &pdf);
QString cible_impression();
// The PDF page is A4 with quarter-inch margins; a test may ask for another
// printable width in columns (the right margin gives way); 0: the usual one.
void remplacer_largeur_imprimable(double colonnes);

// The fixed-pitch face: "Courier New" (Liberation Mono draws it here).
QString police_chasse_fixe();

// One thing put on paper.
struct PieceImprimee {
    enum Genre { Texte, Cercle, Image };
    Genre genre = Texte;
    int page = 1;          // from 1
    double colonne = 0;    // position before the piece (centre for a circle)
    double ligne = 0;      // row of the top of the text
    QString texte;         // as given: line feeds and carriage returns draw nothing
    QString police;
    double taille = 0;     // points
    bool gras = false;
    double largeur = 0;    // columns (radius for a circle)
    double hauteur = 0;    // rows (images only)
};

class Imprimante
{
public:
    enum class Etat {
        Pret,             // nothing wrong so far
        AucuneImprimante, // no default printer and no PDF target
        Echec             // the target refused the document
    };

    Imprimante();
    ~Imprimante(); // an unfinished document is sent
    Imprimante(const Imprimante &) = delete;
    Imprimante &operator=(const Imprimante &) = delete;

    // True when documents have somewhere to go (a PDF target or a printer).
    bool disponible() const;

    // Font of the next pieces (FontName, FontSize, FontBold). At first:
    // police_chasse_fixe(), 10 points, not bold.
    void definir_police(const QString &nom);
    void definir_taille(double points);
    void definir_gras(bool gras);
    QString police() const { return m_police; }
    double taille() const { return m_taille; }
    bool gras() const { return m_gras; }

    // Printable area in cells (ScaleWidth, ScaleHeight); fractional.
    double largeur_imprimable();
    double hauteur_imprimable();
    // Drawn width of a text in columns in the current font (TextWidth), and
    // the height of one line of the current font in rows (TextHeight).
    double largeur_texte(const QString &texte);
    double hauteur_ligne();
    // The current font's measures on the page, and the device units in one
    // column: a text is metriques().horizontalAdvance(t) / unites_colonne()
    // columns wide, as largeur_texte() gives it.
    QFontMetricsF metriques();
    double unites_colonne() { return unite_x(); }

    // Current position (CurrentX, CurrentY) in columns and rows.
    double x() const { return m_x; }
    double y() const { return m_y; }
    void definir_x(double colonne) { m_x = colonne; }
    void definir_y(double ligne) { m_y = ligne; }
    void position(double colonne, double ligne)
    {
        m_x = colonne;
        m_y = ligne;
    }

    // Print: draws the text with its top at row y() from column x(), and
    // moves x() by its drawn width. With fin_de_ligne (Print without ";")
    // the position then goes to column 0 of the next line: y() grows by one
    // line of the current font. An empty text with line end only moves.
    void imprimer(const QString &texte, bool fin_de_ligne = true);
    void imprimer_suite(const QString &texte) { imprimer(texte, false); } // Print t;

    // Circle of the given radius (in columns) centred at (colonne, ligne).
    void cercle(double colonne, double ligne, double rayon);
    // An image at the current position, at 96 pixels an inch, shrunk to fit
    // the printable area when larger (the picture of a window).
    void imprimer_image(const QImage &image);

    // NewPage: the next output goes on a new page at (0, 0). A new page
    // followed by fin_document() leaves no empty page.
    void nouvelle_page();
    // EndDoc: sends the document. False when it could not go anywhere (see
    // etat() and message_erreur()); true also when nothing was printed.
    // The position goes back to (0, 0); the font stays.
    bool fin_document();

    // State of the document under way, or of the last one ended.
    Etat etat() const { return m_etat; }
    // A French sentence for the user when etat() is not Pret, else empty.
    QString message_erreur() const;

    // Record of the document under way, or of the last one ended until the
    // next document begins.
    const QVector<PieceImprimee> &journal() const { return m_journal; }
    // The same, one line a piece: "p1 l5 c1 Arial 12 |text|" (a "gras"
    // after the size for bold; numbers with at most two decimals).
    QString journal_texte() const;
    // Pages of that document (0 when nothing was printed).
    int pages() const { return m_pages; }

private:
    QPrinter *appareil();
    void commencer_document();
    bool peindre();
    double unite_x();
    double unite_y();
    void noter(PieceImprimee p);

    std::unique_ptr<QPrinter> m_imprimante;
    std::unique_ptr<QPainter> m_peintre;
    bool m_vers_imprimante = false;  // m_imprimante writes somewhere
    bool m_document = false;          // a document is under way
    bool m_page_attendue = false;     // nouvelle_page() not yet applied
    Etat m_etat = Etat::Pret;
    QString m_police = police_chasse_fixe();
    double m_taille = 10;
    bool m_gras = false;
    double m_x = 0;
    double m_y = 0;
    int m_pages = 0;
    QVector<PieceImprimee> m_journal;
};

// The program's one printer, shared by every print (its face stays from one
// document to the next).
Imprimante &imprimante();

} // namespace plateforme

#pragma once
// Text files as the Windows machines write them: Windows-1252, CR LF lines.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plateforme {

// The field reader of list and settings files: a field ends at a comma or a
// line end, blanks around it are removed, a field in double quotes is taken
// without them, an empty line gives an empty field.
class LecteurChamps
{
public:
    explicit LecteurChamps(const QByteArray &octets);
    bool fin() const;
    QString champ();
    // Number read from the next field (0 when it holds none).
    double nombre();

private:
    QString m_texte;
    int m_pos = 0;
};

// The number a person reads in a text: leading digits, an optional sign and
// decimal point, anything after them ignored; no number gives 0.
double valeur_numerique(const QString &texte);

// A number written into text for people: a leading blank when >= 0.
QString nombre_pour_gens(qint64 n);
QString nombre_pour_gens(double x);

// Whole file as bytes; false when it cannot be read.
bool lire_fichier(const QString &chemin, QByteArray &octets);
// Replaces the file in one step (temporary file in the same folder, then rename).
bool remplacer_fichier(const QString &chemin, const QByteArray &octets);

// Lines joined with CR LF, each ended by it.
QByteArray lignes_crlf(const QStringList &lignes);

} // namespace plateforme

#pragma once
// Scripted answers for the authoring utility's message boxes and file
// dialogs, and the record of what was shown.
#include "authoring/utilitaire.h"

#include <QQueue>
#include <QStringList>

struct InteractionsFactices : auteur::Interactions {
    QQueue<bool> reponses;          // questions; No when empty
    QQueue<QString> chemins;        // file dialogs; cancelled when empty
    QStringList journal;            // "message:", "question:", "ouvrir:", "enregistrer:" + text
    QStringList titres;             // title of every box ("" for the program's)
    QStringList proposes;           // paths proposed by the file dialogs

    InteractionsFactices() { auteur::installer_interactions(this); }
    ~InteractionsFactices() override { auteur::installer_interactions(nullptr); }

    void message(const QString &t, auteur::Icone, const QString &titre) override
    {
        journal << QStringLiteral("message:") + t;
        titres << titre;
    }
    int question(const QString &t, auteur::Icone, const QString &titre, bool) override
    {
        journal << QStringLiteral("question:") + t;
        titres << titre;
        return !reponses.isEmpty() && reponses.dequeue() ? 1 : 0;
    }
    QString ouvrir(const QString &filtre, const QString &propose) override
    {
        journal << QStringLiteral("ouvrir:") + filtre;
        proposes << propose;
        return chemins.isEmpty() ? QString() : chemins.dequeue();
    }
    QString enregistrer(const QString &filtre, const QString &propose) override
    {
        journal << QStringLiteral("enregistrer:") + filtre;
        proposes << propose;
        return chemins.isEmpty() ? QString() : chemins.dequeue();
    }
    QStringList messages() const { return journal.filter(QStringLiteral("message:")); }
};

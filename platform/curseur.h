#pragma once
// The wait cursor as one on/off state (Qt's override cursor is a stack).
namespace plateforme {
void curseur_attente(bool actif);
bool curseur_attente_actif();
} // namespace plateforme

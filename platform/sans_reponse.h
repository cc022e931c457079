#pragma once
// The answer of a question whose window went without one (deleted with the
// window that opened it): neither yes nor no. Callers act on yes only, and
// where no does something of its own (a question before unsaved work is
// left throws that work away), on no only: no answer does neither.
namespace plateforme {

constexpr int SANS_REPONSE = -1;

} // namespace plateforme

// Plain functions with which the plant prints lay text out on a fixed-pitch page: right-aligning a
// value in a field, trimming blanks, rows of a repeated character or text, the Portuguese month name,
// a date and time split into its parts, and blanks widened to fill a width. "Blank" means the
// character 32 alone; tabs and line breaks are not blanks here.
#pragma once

#include <QDateTime>
#include <QString>

namespace zelta::prints {

struct TDataHoraDecomposta
{
    quint16 Ano = 0;
    quint16 Mes = 0; // 1 to 12
    quint16 Dia = 0;
    quint16 Hora = 0; // 0 to 23
    quint16 Minuto = 0;
    quint16 Segundo = 0;
    quint16 Milissegundo = 0;
};

// Blanks, as many as Tamanho minus the length of Texto as given, followed by Texto without blanks at
// either end. A text as long as the field or longer comes back trimmed but never cut, and blanks
// around the text shorten the result by their number (the padding counts them).
QString PreencheEsquerda(const QString &Texto, int Tamanho);
QString TrimEsquerda(const QString &Texto);
QString TrimDireita(const QString &Texto);
QString TrimAmbos(const QString &Texto);
// Quantidade copies; zero or a negative count gives an empty text.
QString RepeteCaractere(QChar Caractere, int Quantidade);
QString RepeteTexto(const QString &Texto, int Quantidade);
// "Janeiro" to "Dezembro" for 1 to 12; empty for any other value.
QString NomeMes(int Mes);
TDataHoraDecomposta DecompoeDataHora(const QDateTime &Data);
// The operating-system family: "Windows 98" for platform id 1, "Windows NT" for 2, else empty. This
// system runs on Linux, which is neither, so the form without an id gives an empty text.
QString NomeSistemaOperacional();
QString NomeSistemaOperacional(int platformId);
// The text widened to Largura characters by adding blanks after its blanks from left to right, one
// per blank in a single pass, the rest before the word after the last blank; a text without blanks
// comes back unchanged, and one as long as Largura or longer is cut to Largura.
QString JustificaTexto(const QString &Texto, int Largura);

} // namespace zelta::prints

/*
 * Builds its texts by value and leaves the arguments untouched. The padding and trimming functions
 * rest on each other: PreencheEsquerda() relies on RepeteCaractere() accepting a negative count
 * and on TrimAmbos() for the content.
 */
#include "prints/contract/TextLayout.h"

#include <array>

namespace zelta::prints {
namespace {

constexpr QChar Blank = u' ';

const std::array<QString, 12> &monthNames()
{
    // Built once, on the first call; the order matters because NomeMes() uses the month minus one
    // as index.
    static const std::array<QString, 12> names = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    return names;
}

} // namespace

QString PreencheEsquerda(const QString &Texto, int Tamanho)
{
    // " 12 " in a field of 6 gets 6 - 4 = 2 blanks before "12", four characters in all.
    return RepeteCaractere(Blank, Tamanho - int(Texto.size())) + TrimAmbos(Texto);
}

QString TrimEsquerda(const QString &Texto)
{
    qsizetype first = 0;
    while (first < Texto.size() && Texto[first] == Blank)
        ++first;
    return Texto.mid(first);
}

QString TrimDireita(const QString &Texto)
{
    qsizetype end = Texto.size();
    while (end > 0 && Texto[end - 1] == Blank)
        --end;
    return Texto.left(end);
}

QString TrimAmbos(const QString &Texto)
{
    return TrimEsquerda(TrimDireita(Texto));
}

QString RepeteCaractere(QChar Caractere, int Quantidade)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString RepeteTexto(const QString &Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString NomeMes(int Mes)
{
    // The range is tested before the cast, since month 0 would otherwise turn into a huge unsigned
    // index.
    return Mes >= 1 && Mes <= 12 ? monthNames()[size_t(Mes - 1)] : QString();
}

TDataHoraDecomposta DecompoeDataHora(const QDateTime &Data)
{
    const QDate date = Data.date();
    const QTime time = Data.time();
    // The values fill the struct by position, so their order must follow its fields.
    return {quint16(date.year()),   quint16(date.month()),  quint16(date.day()), quint16(time.hour()),
            quint16(time.minute()), quint16(time.second()), quint16(time.msec())};
}

QString NomeSistemaOperacional()
{
    return NomeSistemaOperacional(0);
}

QString NomeSistemaOperacional(int platformId)
{
    switch (platformId) {
    case 1: return QStringLiteral("Windows 98");
    case 2: return QStringLiteral("Windows NT");
    default: return {};
    }
}

QString JustificaTexto(const QString &Texto, int Largura)
{
    const qsizetype length = Texto.size();
    if (length >= Largura)
        return Texto.left(Largura);
    if (!Texto.contains(Blank))
        return Texto;
    QString text = Texto;
    qsizetype position = 0; // from 0: the place where the search for the next blank starts
    // "a b c" widened to 8 misses 3 blanks: one goes in at index 2, one at index 5, and the third,
    // with no blank left to find, at index 6, giving "a  b   c".
    for (qsizetype missing = Largura - length; missing > 0; --missing) {
        // A blank goes just after the next blank found, or at the search start when none is left.
        const qsizetype found = text.indexOf(Blank, position);
        const qsizetype step = found < 0 ? 0 : found - position + 1;
        text.insert(position + step, Blank);
        // Steps past the inserted blank, so that the next search does not find it again.
        position += step + 1;
    }
    return text;
}

} // namespace zelta::prints

/*
 * Works out the consignee, sender, shipper and date of a print, preferring what was typed in the
 * window to the report's values, and joins the SIF number to other values. The first-row functions
 * read whichever row the report stands on, so they count on ClassicPrint::run having moved it to
 * the first row before it calls them.
 */
#include "prints/classic/BrastelRules.h"

#include "contract/U_CertificadoInspecao.h"
#include "platform/data/Query.h"
#include "platform/widgets/Edits.h"

namespace zelta::prints::classic {
namespace {

QDateTime issueDate(ClassicPrint &print)
{
    const std::optional<QDateTime> typed = typedIssueDate(print);
    return typed ? *typed : print.window().Q_Relatorio->fieldByName(QStringLiteral("data_emissao")).asDateTime();
}

} // namespace

FirstRow brastelCertificateFirstRow(ClassicPrint &print)
{
    TF_CertificadoInspecao &window = print.window();
    const QString sif = firstRowColumn(print, "SIF_EMPRESA") + QStringLiteral(" - ");
    const QString consignee = Trim(window.edit_consignatario->text());
    // Only this consignee is trimmed; typedOr returns typed text with its outer spaces.
    return {.consignee = consignee.isEmpty() ? firstRowColumn(print, "CONSIGNATARIO") : consignee,
            .sender = sif + typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE")),
            .shipper = sif + typedOr(window.edit_embarcador, firstRowColumn(print, "REMETENTE")),
            .date = issueDate(print)};
}

FirstRow brastelGuideFirstRow(ClassicPrint &print)
{
    TF_CertificadoInspecao &window = print.window();
    return {.consignee = typedOr(window.edit_consignatario, firstRowColumn(print, "CONSIGNATARIO")),
            .sender = typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE")),
            .shipper = typedOr(window.edit_embarcador, firstRowColumn(print, "EMBARCADOR")),
            .date = issueDate(print)};
}

Value comSifEmpresa(Value value)
{
    // The wrapped value is copied into the function, which runs later, once for each time the
    // field is printed.
    return [value](const ClassicContext &c) {
        return c.column(QStringLiteral("SIF_EMPRESA")) + QStringLiteral(" - ") + value(c);
    };
}

QString marcaSifEmpresa(const ClassicContext &c)
{
    return c.column(QStringLiteral("NOME_FANTASIA")) + QStringLiteral(" - S.I.F.: ") +
           c.column(QStringLiteral("SIF_EMPRESA"));
}

} // namespace zelta::prints::classic

/*
 * Carries out the container routines that SQL calls by name: releasing a container into a sales
 * order, undoing that, copying containers, and two lookups for notes and paid titles. Each handler
 * takes the session and a positional argument list and returns a Value, empty for the procedures.
 * The container's SEQUENCIAL_PEDIDO is the shared state: releaseContainer sets it and refuses if
 * it is already set, while undoRelease follows it to the order and clears it. The procedures check
 * everything before their first write and report a refusal by throwing. None of them commits, so
 * the caller's transaction decides.
 */
#include "appdb/ContainerPackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <QList>
#include <QStringList>

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

// The refusals of the container package, each with its own application error number.
enum class Refusal {
    // The enumerators are the error numbers themselves, as refuse casts them straight to the code
    // of the exception. Changing a value changes what callers see. The numbers lie in the range
    // Oracle reserves for application errors.
    AlreadyReleased = 20001,
    NotOfInvoice = 20002,
    WithoutProducts = 20003,
    ShippingStarted = 20004,
    OrderInvoiced = 20005,
    CopyArguments = 20006,
};

// Being noreturn, it lets the checks below stand as plain statements: code after a refused check
// is not reached, and no return is needed there.
[[noreturn]] void refuse(Refusal refusal, const QString &text)
{
    throw db::DatabaseError(int(refusal), text);
}

// For statements whose only parameter is :CONTAINER. Those that also need the order build their
// own binds.
db::Binds containerBind(const Value &container)
{
    return {{QStringLiteral("CONTAINER"), container}};
}

// The ids a query returns in its first column, read to the end before anything is written.
QList<Value> firstColumn(Session &session, const QString &text, const db::Binds &binds)
{
    // Collecting the values first means callers loop over a plain list and can update the very
    // table the query read, as releaseContainer does with CONTAINER_PRODUTO.
    QList<Value> values;
    db::Cursor cursor = session.select(text, binds);
    while (cursor.next())
        values.append(cursor.value(0));
    return values;
}

Value nextValue(Session &session, const char *sequence)
{
    // The sequence name is an identifier and cannot be bound, so it is put into the text. Callers
    // pass literals of this code, not user input.
    return session.selectValue(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QLatin1String(sequence)));
}

// LIBERAR_EXPEDICAO_FATURAMENTO(p_id_invoice, p_id_container, p_tipo): gives the container a sales order
// of the invoice's billing company with one item per product of its lines (p_tipo 1 shipping, 0 billing;
// both make the same order here). No commit: the caller's transaction holds the work.
Value releaseContainer(Session &session, const QList<Value> &arguments)
{
    const Value invoice = argument(arguments, 0);
    const Value container = argument(arguments, 1);
    // One query fetches all that the three checks need: the order number in column 0, the invoice
    // in column 1 and the number of product lines in column 2.
    db::Cursor state = session.select(QStringLiteral("SELECT C.SEQUENCIAL_PEDIDO, C.ID_INVOICE, "
                                                     "       (SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO P "
                                                     "         WHERE P.ID_CONTAINER = C.ID_CONTAINER) LINHAS "
                                                     "  FROM ZELTA_VEN.CONTAINER C WHERE C.ID_CONTAINER = :CONTAINER"),
                                      containerBind(container));
    // A container that does not exist, one without an invoice and one of another invoice all get
    // the same refusal. next() has to come first, since there is no row to read values from before
    // it.
    if (!state.next() || state.value(1).isNull() || state.value(1).toDouble() != invoice.toDouble())
        refuse(Refusal::NotOfInvoice, QStringLiteral("Container não pertence à invoice informada."));
    // An order number on the container means it was released before. This is what keeps a second
    // call from creating a second order, until undoRelease clears the column.
    if (!state.value(0).isNull())
        refuse(Refusal::AlreadyReleased, QStringLiteral("Container já liberado para expedição/faturamento."));
    if (state.value(2).toDouble() == 0)
        refuse(Refusal::WithoutProducts, QStringLiteral("Container sem produtos."));

    // Drawn after the checks, so a refused call uses up no order number.
    const Value order = nextValue(session, "ZELTA_VEN.SQ_PEDIDO");
    const db::Binds orderBinds{{QStringLiteral("PEDIDO"), order}, {QStringLiteral("CONTAINER"), container}};
    // The header is put together from three rows: the container leads to its invoice, which gives
    // the billing company, and the invoice leads to the export order, which gives the client. The
    // date is cut to the day.
    session.execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                       "DATA_EMISSAO, SITUACAO) "
                       "SELECT :PEDIDO, I.CODIGO_EMPRESA_FATURAMENTO, O.CODIGO_CLIENTE, TRUNC(SYSDATE), 'A' "
                       "  FROM ZELTA_VEN.CONTAINER C, ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O "
                       " WHERE C.ID_CONTAINER = :CONTAINER AND I.ID_INVOICE = C.ID_INVOICE "
                       "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA"),
        orderBinds);
    // DISTINCT gives one entry per product however many lines carry it, which is what makes the
    // loop below create one item per product. The sort makes item numbers follow the product
    // order.
    const QList<Value> products = firstColumn(session,
                                              QStringLiteral("SELECT DISTINCT SEQUENCIAL_PRODUTO "
                                                             "  FROM ZELTA_VEN.CONTAINER_PRODUTO "
                                                             " WHERE ID_CONTAINER = :CONTAINER "
                                                             " ORDER BY SEQUENCIAL_PRODUTO"),
                                              containerBind(container));
    for (const Value &product : products) {
        // A copy of the header binds, so each pass starts with just the order and the container
        // and adds its own item and product. Both statements in the loop use all four.
        db::Binds binds = orderBinds;
        binds.set(QStringLiteral("ITEM"), nextValue(session, "ZELTA_VEN.SQ_ITEM_PEDIDO"));
        binds.set(QStringLiteral("PRODUTO"), product);
        // The lines of a product are summed into one item. Two lines of product 10 with quantities
        // 5 and 7 and one line of product 20 with 3 give two items, with 12 and 3. MAX picks one
        // unit for the item, as the grouped row can hold only one.
        session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                       "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO, TIPO_UNIDADE_MEDIDA) "
                                       "SELECT :ITEM, :PEDIDO, :PRODUTO, SUM(P.QUANTIDADE), SUM(P.PESO_EXPEDIDO), "
                                       "       MAX(P.TIPO_UNIDADE) "
                                       "  FROM ZELTA_VEN.CONTAINER_PRODUTO P "
                                       " WHERE P.ID_CONTAINER = :CONTAINER AND P.SEQUENCIAL_PRODUTO = :PRODUTO"),
                        binds);
        // Writes the order and item numbers back to every line that went into the item, so both
        // lines of product 10 above point to the same item. undoRelease finds the lines by this
        // order number.
        session.execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = :PEDIDO, "
                                       "SEQUENCIAL_ITEM_PEDIDO = :ITEM "
                                       " WHERE ID_CONTAINER = :CONTAINER AND SEQUENCIAL_PRODUTO = :PRODUTO"),
                        binds);
    }
    // Marks the container as released. It is this order number, not the date or the user, that
    // later calls test.
    session.execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = :PEDIDO, "
                                   "DATA_LIBERACAO_EXPEDICAO = SYSDATE, USUARIO_LIBERACAO_EXPEDICAO = USER "
                                   " WHERE ID_CONTAINER = :CONTAINER"),
                    orderBinds);
    return {};
}

// DESFAZER_LIBERAR_EXPED_FAT(p_id_container): removes the container's sales order and its items and
// clears the release of the container and its lines, unless batches are picked for the order or it has a
// fiscal note. A container that is not released is left as it is.
Value undoRelease(Session &session, const QList<Value> &arguments)
{
    const Value container = argument(arguments, 0);
    const Value order = session.selectValue(
        QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :CONTAINER"),
        containerBind(container));
    // Nothing to undo, so it returns without an error; calling the routine twice in a row is
    // therefore harmless.
    if (order.isNull())
        return {};
    const db::Binds binds{{QStringLiteral("PEDIDO"), order}, {QStringLiteral("CONTAINER"), container}};
    // Binds the order alone, because the two texts below name no other parameter. It captures by
    // reference and is used only within this call.
    const auto count = [&](const char *text) {
        return session.selectValue(QLatin1String(text), {{QStringLiteral("PEDIDO"), order}}).toDouble();
    };
    // Both refusals are decided before the first update, so a refused undo leaves the container,
    // its lines and the order untouched.
    if (count("SELECT COUNT(1) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I "
              " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :PEDIDO") > 0)
        refuse(Refusal::ShippingStarted, QStringLiteral("Expedição já iniciada para o container."));
    if (count("SELECT COUNT(1) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO") > 0)
        refuse(Refusal::OrderInvoiced, QStringLiteral("Pedido do container já faturado."));

    // References are cleared before the rows they point to are deleted: first on the lines and the
    // container, then the items go, then the order header. In this sequence no line or container
    // is left pointing to a deleted order. The condition on the order number limits the update to
    // lines of this release.
    session.execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = NULL, "
                                   "SEQUENCIAL_ITEM_PEDIDO = NULL "
                                   " WHERE ID_CONTAINER = :CONTAINER AND SEQUENCIAL_PEDIDO = :PEDIDO"),
                    binds);
    session.execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, "
                                   "DATA_LIBERACAO_EXPEDICAO = NULL, USUARIO_LIBERACAO_EXPEDICAO = NULL "
                                   " WHERE ID_CONTAINER = :CONTAINER"),
                    binds);
    // Items go before their header, since they refer to it by its order number.
    session.execute(QStringLiteral("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), binds);
    session.execute(QStringLiteral("DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), binds);
    return {};
}

// The columns a copy takes from its source container, and those of its product lines (the stuffed
// values and the sales order stay empty).
const QStringList copiedContainerColumns{
    QStringLiteral("TIPO_ESTUFAGEM"),
    QStringLiteral("ID_ARMAZEM_EXPORTACAO"),
    QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("PLACA_VEICULO"),
    QStringLiteral("CAMBIO"),
    QStringLiteral("DATA_TAXA_CAMBIO"),
    QStringLiteral("VALOR_TAXA_CAMBIO"),
    QStringLiteral("SD_RE_DIFERENTE_INVOICE"),
    QStringLiteral("DESTACA_FRETE_SEGURO_NOTA"),
    QStringLiteral("FATURAMENTO_ANTECIPADO"),
    QStringLiteral("EXPORTACAO_INDIRETA"),
    QStringLiteral("CODIGO_FORNECEDOR_IND"),
};
// The names serve both the SELECT and the INSERT in copyChildren, so the position in the list ties
// a value to its column. The row's own id and ID_CONTAINER must not be added here, as copyChildren
// supplies them itself. A copied line has no order or item number and so counts as not released.
const QStringList copiedLineColumns{
    QStringLiteral("CODIGO_EMPRESA"),
    QStringLiteral("LOCAL_EXPEDICAO"),
    QStringLiteral("QUANTIDADE"),
    QStringLiteral("SEQUENCIAL_PRODUTO"),
    QStringLiteral("SEQUENCIA_EMBARQUE"),
    QStringLiteral("VALOR"),
    QStringLiteral("VALOR_FRETE"),
    QStringLiteral("DESATIVAR_CONTRATO"),
    QStringLiteral("DESATIVAR_TOLERANCIA_EXPEDICAO"),
    QStringLiteral("DESCRICAO_CLIENTE"),
    QStringLiteral("DRAWBACK"),
    QStringLiteral("NUMERO_RE"),
    QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
    QStringLiteral("TIPO_UNIDADE"),
    QStringLiteral("VALOR_DESCONTO_TRANSFERENCIA"),
    QStringLiteral("VALOR_UNITARIO_FOB"),
};

// Copies each row of `table` that belongs to `source` under `copy`, each with a new id of `sequence`: the
// rows are read first (lines written before ids existed have none to address them by), then inserted.
void copyChildren(Session &session, const char *table, const char *key, const char *sequence,
                  const QStringList &columns, const Value &source, const Value &copy)
{
    // Each inner list holds one source row, with its values in the order of `columns`.
    QList<QList<Value>> rows;
    db::Cursor cursor =
        session.select(QStringLiteral("SELECT %1 FROM %2 WHERE ID_CONTAINER = :CONTAINER ORDER BY %3")
                           .arg(columns.join(QStringLiteral(", ")), QLatin1String(table), QLatin1String(key)),
                       containerBind(source));
    while (cursor.next()) {
        QList<Value> row;
        for (int i = 0; i < columns.size(); ++i)
            row.append(cursor.value(i));
        rows.append(row);
    }
    // One placeholder per column, numbered by position: three columns give :C0, :C1 and :C2. The
    // value loop below builds the same names, so the two must stay in step.
    QStringList binds;
    for (int i = 0; i < columns.size(); ++i)
        binds.append(QStringLiteral(":C%1").arg(i));
    // The text is the same for every row and is built once. For the shipping marks it reads INSERT
    // INTO ZELTA_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK) VALUES
    // (:NOVO, :PAI, :C0).
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, ID_CONTAINER, %3) VALUES (:NOVO, :PAI, %4)")
                               .arg(QLatin1String(table), QLatin1String(key), columns.join(QStringLiteral(", ")),
                                    binds.join(QStringLiteral(", ")));
    for (const QList<Value> &row : rows) {
        // :NOVO is a fresh id drawn for this row, and :PAI is the new container, which replaces
        // the source as the parent. If the source has no rows, the loop does not run and no id is
        // drawn.
        db::Binds values{{QStringLiteral("NOVO"), nextValue(session, sequence)}, {QStringLiteral("PAI"), copy}};
        for (int i = 0; i < row.size(); ++i)
            values.set(QStringLiteral("C%1").arg(i), row[i]);
        session.execute(insert, values);
    }
}

// COPIAR(p_id_container, p_id_invoice_destino, p_quantidade): p_quantidade new containers in the
// destination invoice, each with the source's stuffing, warehouse, carrier, exchange and flags, its
// product lines and its shipping marks; no number, seals, release, titles, certificates or notes.
Value copyContainer(Session &session, const QList<Value> &arguments)
{
    const Value source = argument(arguments, 0);
    const Value invoice = argument(arguments, 1);
    const Value quantity = argument(arguments, 2);
    // COUNT always returns a row, so an unknown or null id shows up as 0 and needs no separate
    // null test.
    const Value sourceExists =
        session.selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :CONTAINER"),
                            containerBind(source));
    const Value invoiceExists =
        session.selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = :INVOICE"),
                            {{QStringLiteral("INVOICE"), invoice}});
    // All arguments are judged before the first insert, so a bad one creates no container at all.
    // A missing quantity is tested before its number is compared; 0 and negative quantities are
    // refused as well.
    if (sourceExists.toDouble() == 0 || invoiceExists.toDouble() == 0 || quantity.isNull() || quantity.toDouble() < 1)
        refuse(Refusal::CopyArguments, QStringLiteral("Container, invoice de destino ou quantidade inválidos."));

    // %1 stands in both the column list and the select list and is filled from the same join, so
    // the two cannot drift apart. The four amounts after it are not taken from the source but
    // start at 0.
    const QString copyRow =
        QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, %1, VALOR_PREVISTO, "
                       "VALOR_ADIANTAMENTO, VALOR_FRETE, VALOR_SEGURO) "
                       "SELECT :NOVO, :PAI, %1, 0, 0, 0, 0 FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :ORIGEM")
            .arg(copiedContainerColumns.join(QStringLiteral(", ")));
    // Every pass copies from the source again, not from the previous copy. With a quantity of 3
    // and a source of two product lines and one shipping mark, the result is 3 containers, 6 lines
    // and 3 marks. The destination may be the source's own invoice, since rows are selected by
    // container id.
    for (qint64 i = 0; i < quantity.toInteger(); ++i) {
        const Value copy = nextValue(session, "ZELTA_VEN.SQ_CONTAINER");
        session.execute(
            copyRow,
            {{QStringLiteral("NOVO"), copy}, {QStringLiteral("PAI"), invoice}, {QStringLiteral("ORIGEM"), source}});
        // Follows the container's insert, because the child rows refer to its new id.
        copyChildren(session, "ZELTA_VEN.CONTAINER_PRODUTO", "ID_CONTAINER_PRODUTO", "ZELTA_VEN.SQ_CONTAINER_PRODUTO",
                     copiedLineColumns, source, copy);
        copyChildren(session, "ZELTA_VEN.CONTAINER_SHIPING", "ID_CONTAINER_SHIPING", "ZELTA_VEN.SQ_CONTAINER_SHIPING",
                     {QStringLiteral("SHIPING_MARK")}, source, copy);
    }
    return {};
}

// The distinct outgoing note numbers of a sales order, ascending, joined by ", "; Null without any.
Value notesOfOrder(Session &session, const QList<Value> &arguments)
{
    const Value order = argument(arguments, 0);
    if (order.isNull())
        return {};
    QStringList numbers;
    // Rows without a note number are left out in the query, and a number found on several rows
    // appears once: 1201, 1200 and 1201 give "1200, 1201".
    for (const Value &number : firstColumn(session,
                                           QStringLiteral("SELECT DISTINCT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA "
                                                          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                                                          "   AND NOTA_SAIDA IS NOT NULL ORDER BY NOTA_SAIDA"),
                                           {{QStringLiteral("PEDIDO"), order}}))
        numbers.append(number.toText());
    // Returns Null instead of an empty text, so an order without notes looks the same to the
    // caller as a missing order number.
    if (numbers.isEmpty())
        return {};
    return numbers.join(QStringLiteral(", "));
}

// What was paid of a payable title: its value once it is settled, else 0; Null for no or an unknown title.
Value paidValue(Session &session, const QList<Value> &arguments)
{
    const Value title = argument(arguments, 0);
    if (title.isNull())
        return {};
    // The settlement date alone decides: a title of 150 gives 0 while DATA_BAIXA is empty and 150
    // once it is set. There is no result between the two for a partial payment.
    return session.selectValue(QStringLiteral("SELECT CASE WHEN DATA_BAIXA IS NOT NULL THEN VALOR ELSE 0 END "
                                              "  FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                               {{QStringLiteral("TITULO"), title}});
}

} // namespace

// Ties the handlers to the qualified names SQL uses; the spelling has to match the calls.
// Procedures are registered without a result type, while functions state one: notes are Text
// because several numbers may be joined, and the paid value is a Number.
void registerContainerPackages(db::RoutineRegistry &registry)
{
    registry.addProcedure(QStringLiteral("ZELTA_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO"), releaseContainer);
    registry.addProcedure(QStringLiteral("ZELTA_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT"), undoRelease);
    registry.addProcedure(QStringLiteral("ZELTA_VEN.PKG_CONTAINER.COPIAR"), copyContainer);
    registry.addFunction(QStringLiteral("ZELTA_VEN.NOTAS_PEDIDO"), sql::TypeHint::Text, notesOfOrder);
    registry.addFunction(QStringLiteral("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO"), sql::TypeHint::Number, paidValue);
}

} // namespace zelta::appdb

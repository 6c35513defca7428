#include "exportorders/finance/PurchaseTabStatements.h"

namespace zelta::exportorders::statements {

// export-order-purchase-orders: the view holds the purchase list's situation rule and joins the supplier,
// the currency, the delivery place and the carrier as outer joins.
const QString OrdensCompraOrdemVenda = QStringLiteral(R"SQL(SELECT V.*,
       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA
  FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE V.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
 ORDER BY V.ANO_ORDEM_COMPRA DESC,
          V.NUMERO_ORDEM_COMPRA DESC)SQL");

// purchase-order-link: only an order no export order holds, so that one linked meanwhile by another
// user is not taken over.
const QString VinculaOrdemCompra =
    QStringLiteral("  update zelta_mat.ordem_compra set id_ordem_venda = :id_ordem_venda   \n"
                   " where numero_ordem = :numero_ordem\n"
                   "   and id_ordem_venda is null");

// purchase-order-unlink: only while the order is still this export order's.
const QString DesvinculaOrdemCompra = QStringLiteral("  update zelta_mat.ordem_compra set id_ordem_venda = null\n"
                                                     " where numero_ordem        = :numero_ordem\n"
                                                     "   and id_ordem_venda = :id_ordem_venda");

// unlinked-purchase-orders-lookup, sent as one line.
const QString OrdensCompraSemVinculo = QStringLiteral(
    "select oc.ano_ordem_compra \"Ano\", oc.numero_ordem_compra \"Número O.C\", oc.data_emissao \"Data Emissão\", "
    "       oc.codigo_fornecedor \"Fornecedor\", f.razao_social \"Razão Social\", c.descricao \"Cidade\", c.uf \"UF\", "
    "       oc.previsao_entrega \"Data Entrega\", oc.valor_total \"Valor Total\", oc.numero_ordem \"Número Ordem\" "
    "  from zelta_mat.ordem_compra oc, zelta_mat.fornecedor f, zelta_fin.cep cep, zelta_fin.cidade c "
    " where oc.id_ordem_venda is null "
    "   and oc.codigo_fornecedor = f.codigo_fornecedor "
    "   and cep.cep(+) = f.cep "
    "   and cep.codigo_cidade = c.codigo(+) "
    " order by oc.data_emissao desc");

} // namespace zelta::exportorders::statements

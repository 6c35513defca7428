/*
 * Builds the layout of the purchase-order document in two steps: a JSON template is parsed into a
 * report definition, then three alternative closing blocks are attached to the order footer in
 * code. documentoOrdemCompra runs both steps, and addEndBlocks takes its sub-reports from
 * conditionsBlock and signatureBlock, which assemble bands from the small element helpers. No data
 * is read here: fields and pipelines are bound by name, so a renamed query or column has to be
 * renamed here as well. Nor is a closing block chosen here; each definition carries all three.
 */
#include "purchaseorders/DocumentoOrdemCompra.h"

#include "platform/reports/ReportTemplate.h"

#include <stdexcept>

namespace zelta::purchaseorders {
namespace {

// The document as a report template: the order's header with the company and supplier blocks, the
// commercial conditions and the installments (sub-report over Q_PagamentoCompra), the delivery and the
// item titles, one line per item with the purchase requests it answers below it (sub-report over
// Q_Solicitacao), the totals and the page footer. The blocks below the totals are
// added in code (addEndBlocks).
// clang-format off
const char *const Template = R"JSON({"name": "OrdemCompra", "pipeline": "Q_Relatorio",
 "pageFooter": {"name": "Rodape", "height": 6, "elements": [
   {"type": "line", "name": "linRodape", "left": 0, "top": 0, "width": 190, "height": 0},
   {"type": "label", "name": "lblFabricante", "text": "MORVANTA Software", "left": 0, "top": 1, "width": 50, "height": 4.5, "font": {"size": 7, "bold": false}},
   {"type": "label", "name": "lblUsuario", "text": "Usuário", "left": 80, "top": 1, "width": 14, "height": 4.5, "font": {"size": 7, "bold": false}},
   {"type": "label", "name": "lblNomeUsuario", "text": "", "left": 94, "top": 1, "width": 30, "height": 4.5, "font": {"size": 7, "bold": false}},
   {"type": "label", "name": "lblEmissaoRodape", "text": "Emissão", "left": 140, "top": 1, "width": 14, "height": 4.5, "font": {"size": 7, "bold": false}},
   {"type": "system", "name": "sysEmissao", "system": "dateTime", "format": "dd/mm/yyyy hh:nn", "left": 154, "top": 1, "width": 36, "height": 4, "font": {"size": 7}}
 ]},
 "groups": [{"name": "OrdemCompra", "field": "ORDEM_COMPRA", "newPage": true,
   "header": {"name": "CabecalhoOrdem", "height": 58, "elements": [
     {"type": "image", "name": "imgLogo", "left": 0, "top": 0, "width": 30, "height": 15, "fit": "keepAspect"},
     {"type": "label", "name": "lblTitulo", "text": "Ordem de Compra Nº", "left": 100, "top": 0, "width": 58, "height": 6, "font": {"size": 12, "bold": true}},
     {"type": "dataField", "name": "dbOrdemCompra", "field": "ORDEM_COMPRA", "left": 158, "top": 0, "width": 32, "height": 6, "font": {"size": 12, "bold": true}},
     {"type": "label", "name": "lblEmissao", "text": "Emissão:", "left": 120, "top": 7, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEmissao", "field": "DATA_EMISSAO", "left": 140, "top": 7, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "dd/mm/yyyy"},
     {"type": "dataField", "name": "dbEmpresa", "field": "RAZAO_SOCIAL_EMPRESA", "left": 32, "top": 0, "width": 85, "height": 5, "font": {"size": 10, "bold": true}},
     {"type": "label", "name": "lblEnderecoEmpresa", "text": "Endereço:", "left": 32, "top": 5, "width": 18, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEnderecoEmpresa", "field": "ENDERECO_EMPRESA", "left": 50, "top": 5, "width": 67, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblMunicipioEmpresa", "text": "Município:", "left": 32, "top": 9.5, "width": 18, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbMunicipioEmpresa", "field": "CIDADE_EMPRESA", "left": 50, "top": 9.5, "width": 67, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblFoneEmpresa", "text": "Fone/Fax:", "left": 32, "top": 14, "width": 18, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbFoneEmpresa", "field": "FONE_EMPRESA", "left": 50, "top": 14, "width": 40, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCnpjEmpresa", "text": "CNPJ / I.E.", "left": 120, "top": 14, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCnpjEmpresa", "field": "CNPJ_EMPRESA", "left": 140, "top": 14, "width": 50, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblFaturar", "text": "Faturar para:", "left": 0, "top": 19, "width": 22, "height": 4.5, "font": {"size": 8, "bold": true}},
     {"type": "dataField", "name": "dbFaturar", "field": "RAZAO_SOCIAL_EMPRESA", "left": 22, "top": 19, "width": 100, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "line", "name": "linFornecedor", "left": 0, "top": 24, "width": 190, "height": 0},
     {"type": "label", "name": "lblFornecedor", "text": "Fornecedor:", "left": 0, "top": 25, "width": 20, "height": 4.5, "font": {"size": 8, "bold": true}},
     {"type": "dataField", "name": "dbFornecedor", "field": "RAZAO_SOCIAL_FORNECEDOR", "left": 20, "top": 25, "width": 100, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblEnderecoFornecedor", "text": "Endereço:", "left": 0, "top": 29.5, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEnderecoFornecedor", "field": "ENDERECO_FORNECEDOR", "left": 20, "top": 29.5, "width": 100, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCnpjFornecedor", "text": "CNPJ:", "left": 125, "top": 25, "width": 12, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCnpjFornecedor", "field": "CNPJ_FORNECEDOR", "left": 137, "top": 25, "width": 53, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblIeFornecedor", "text": "I.E.:", "left": 125, "top": 29.5, "width": 12, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbIeFornecedor", "field": "IE_FORNECEDOR", "left": 137, "top": 29.5, "width": 53, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCidadeFornecedor", "text": "Cidade:", "left": 0, "top": 34, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCidadeFornecedor", "field": "CIDADE_FORNECEDOR", "left": 20, "top": 34, "width": 60, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCepFornecedor", "text": "Cep:", "left": 85, "top": 34, "width": 10, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCepFornecedor", "field": "CEP_FORNECEDOR", "left": 95, "top": 34, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblFoneFornecedor", "text": "Fone:", "left": 125, "top": 34, "width": 12, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbFoneFornecedor", "field": "FONE_FORNECEDOR", "left": 137, "top": 34, "width": 53, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblFaxFornecedor", "text": "Fax:", "left": 125, "top": 38.5, "width": 12, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbFaxFornecedor", "field": "FAX_FORNECEDOR", "left": 137, "top": 38.5, "width": 53, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblVendedor", "text": "Vendedor(a):", "left": 0, "top": 38.5, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbVendedor", "field": "VENDEDOR", "left": 20, "top": 38.5, "width": 60, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblEmailFornecedor", "text": "E-Mail:", "left": 0, "top": 43, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEmailFornecedor", "field": "E_MAIL_FORNECEDOR", "left": 20, "top": 43, "width": 100, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "line", "name": "linCondicoes", "left": 0, "top": 48, "width": 190, "height": 0},
     {"type": "label", "name": "lblMoeda", "text": "Moeda:", "left": 0, "top": 49, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbMoeda", "field": "DESCRICAO_MOEDA", "left": 30, "top": 49, "width": 60, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblPrazo", "text": "Prazo de Entrega:", "left": 95, "top": 49, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbPrazo", "field": "PREVISAO", "left": 125, "top": 49, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCondicao", "text": "Condições de Pagamento:", "left": 0, "top": 53.5, "width": 38, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCondicao", "field": "CONDICAO_PAGAMENTO", "left": 38, "top": 53.5, "width": 152, "height": 4.5, "font": {"size": 8, "bold": false}}
   ],
    "subReports": [
     {"name": "Parcelas", "left": 38, "pipeline": "Q_PagamentoCompra",
      "columnHeader": {"name": "TituloParcelas", "height": 4.5, "elements": [
        {"type": "label", "name": "lblParcelaVencimento", "text": "Data Vencimento", "left": 0, "top": 0, "width": 35, "height": 4.5, "font": {"size": 8, "bold": true}},
        {"type": "label", "name": "lblParcelaValor", "text": "Valor Parcela", "left": 35, "top": 0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": true}, "align": "right"}
      ]},
      "detail": {"name": "Parcela", "height": 4.5, "elements": [
        {"type": "dataField", "name": "dbParcelaVencimento", "field": "DATA_VENCIMENTO", "left": 0, "top": 0, "width": 35, "height": 4.5, "font": {"size": 8, "bold": false}},
        {"type": "dataField", "name": "dbParcelaValor", "field": "VALOR_PARCELA", "left": 35, "top": 0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"}
      ]}}]},
   "footer": {"name": "RodapeOrdem", "height": 40, "autoHeight": true, "elements": [
     {"type": "line", "name": "linTotais", "left": 0, "top": 0.5, "width": 190, "height": 0},
     {"type": "label", "name": "lblTotal0", "text": "Sub Total:", "left": 135, "top": 1.0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal0", "field": "TOTAL_ITEM", "left": 165, "top": 1.0, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotal1", "text": "Frete:", "left": 135, "top": 5.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal1", "field": "FRETE", "left": 165, "top": 5.5, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotal2", "text": "IPI:", "left": 135, "top": 10.0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal2", "field": "TOTAL_IPI", "left": 165, "top": 10.0, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotal3", "text": "ST:", "left": 135, "top": 14.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal3", "field": "TOTAL_ST", "left": 165, "top": 14.5, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotal4", "text": "Descontos:", "left": 135, "top": 19.0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal4", "field": "VALOR_DESCONTO", "left": 165, "top": 19.0, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotal5", "text": "Acréscimos:", "left": 135, "top": 23.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}, "align": "right"},
     {"type": "dataField", "name": "dbTotal5", "field": "VALOR_ACRESCIMO", "left": 165, "top": 23.5, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblTotalOrdem", "text": "Total:", "left": 135, "top": 28, "width": 30, "height": 4.5, "font": {"size": 8, "bold": true}, "align": "right"},
     {"type": "dataField", "name": "dbTotalOrdem", "field": "VALOR_TOTAL_ORDEM", "left": 165, "top": 28, "width": 25, "height": 4.5, "font": {"size": 8, "bold": true}, "format": "#,0.00;-#,0.00", "align": "right"},
     {"type": "label", "name": "lblQuantidadeTotal", "text": "Quantidade Total:", "left": 0, "top": 1, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "calc", "name": "dbQuantidadeTotal", "calc": "sum", "field": "QUANTIDADE", "resetGroup": "OrdemCompra", "format": "#,0.###", "left": 30, "top": 1, "width": 20, "height": 4.5, "align": "right", "font": {"size": 8}},
     {"type": "dataField", "name": "dbUnidadeTotal", "field": "UNIDADE_MEDIDA", "left": 51, "top": 1, "width": 10, "height": 4.5, "font": {"size": 8, "bold": false}}
   ]}},
  {"name": "ItensOrdem", "field": "ORDEM_COMPRA",
   "header": {"name": "CabecalhoItens", "height": 28.5, "elements": [
     {"type": "label", "name": "lblProcesso", "text": "Processo de Compra:", "left": 0, "top": 0, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbProcesso", "field": "PROCESSO", "left": 30, "top": 0, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblLocalEntrega", "text": "Local Entrega:", "left": 0, "top": 4.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbLocalEntrega", "field": "LOCAL_ENTREGA", "left": 30, "top": 4.5, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblEnderecoEntrega", "text": "Endereço Entrega:", "left": 95, "top": 4.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEnderecoEntrega", "field": "ENDERECO_ENTREGA", "left": 125, "top": 4.5, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblBairroEntrega", "text": "Bairro Entrega:", "left": 0, "top": 9, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbBairroEntrega", "field": "BAIRRO_ENTREGA", "left": 30, "top": 9, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblEstadoEntrega", "text": "Estado Entrega:", "left": 95, "top": 9, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbEstadoEntrega", "field": "ESTADO_ENTREGA", "left": 125, "top": 9, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblMunicipioEntrega", "text": "Município Entrega:", "left": 0, "top": 13.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbMunicipioEntrega", "field": "MUNICIPIO_ENTREGA", "left": 30, "top": 13.5, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblCepEntrega", "text": "Cep Entrega:", "left": 95, "top": 13.5, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbCepEntrega", "field": "CEP_ENTREGA", "left": 125, "top": 13.5, "width": 65, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblFrete", "text": "Frete:", "left": 0, "top": 18, "width": 30, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbFrete", "field": "TIPO_FRETE", "left": 30, "top": 18, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "label", "name": "lblTransportadora", "text": "Transportadora:", "left": 55, "top": 18, "width": 25, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "dataField", "name": "dbTransportadora", "field": "TRANSPORTADORA", "left": 80, "top": 18, "width": 110, "height": 4.5, "font": {"size": 8, "bold": false}},
     {"type": "line", "name": "linItens", "left": 0, "top": 23, "width": 190, "height": 0},
     {"type": "label", "name": "lblTitulo0", "text": "SEQ.", "left": 0, "top": 23.5, "width": 8, "height": 4.5, "font": {"size": 6.5, "bold": true}},
     {"type": "label", "name": "lblTitulo1", "text": "QTDE", "left": 8, "top": 23.5, "width": 17, "height": 4.5, "font": {"size": 6.5, "bold": true}, "align": "right"},
     {"type": "label", "name": "lblTitulo2", "text": "UND", "left": 26, "top": 23.5, "width": 9, "height": 4.5, "font": {"size": 6.5, "bold": true}},
     {"type": "label", "name": "lblTitulo3", "text": "COD. INTERNO", "left": 35, "top": 23.5, "width": 20, "height": 4.5, "font": {"size": 6.5, "bold": true}},
     {"type": "label", "name": "lblTitulo4", "text": "PRODUTO", "left": 55, "top": 23.5, "width": 53, "height": 4.5, "font": {"size": 6.5, "bold": true}},
     {"type": "label", "name": "lblTitulo5", "text": "MARCA", "left": 108, "top": 23.5, "width": 18, "height": 4.5, "font": {"size": 6.5, "bold": true}},
     {"type": "label", "name": "lblTitulo6", "text": "VALOR UNITÁRIO", "left": 126, "top": 23.5, "width": 24, "height": 4.5, "font": {"size": 6.5, "bold": true}, "align": "right"},
     {"type": "label", "name": "lblTitulo7", "text": "IPI", "left": 150, "top": 23.5, "width": 10, "height": 4.5, "font": {"size": 6.5, "bold": true}, "align": "right"},
     {"type": "label", "name": "lblTitulo8", "text": "ST", "left": 160, "top": 23.5, "width": 12, "height": 4.5, "font": {"size": 6.5, "bold": true}, "align": "right"},
     {"type": "label", "name": "lblTitulo9", "text": "TOTAL", "left": 172, "top": 23.5, "width": 18, "height": 4.5, "font": {"size": 6.5, "bold": true}, "align": "right"}
   ]}}],
 "detail": {"name": "Item", "height": 5, "elements": [
   {"type": "calc", "name": "dbSequencia", "calc": "count", "field": "CODIGO_MATERIAL", "resetGroup": "OrdemCompra", "left": 0, "top": 0, "width": 8, "height": 4.5, "font": {"size": 8}},
   {"type": "dataField", "name": "dbQuantidade", "field": "QUANTIDADE", "left": 8, "top": 0, "width": 17, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.###", "align": "right"},
   {"type": "dataField", "name": "dbUnidade", "field": "UNIDADE_MEDIDA", "left": 26, "top": 0, "width": 9, "height": 4.5, "font": {"size": 8, "bold": false}},
   {"type": "dataField", "name": "dbCodigoMaterial", "field": "CODIGO_MATERIAL", "left": 35, "top": 0, "width": 20, "height": 4.5, "font": {"size": 8, "bold": false}},
   {"type": "dataField", "name": "dbMaterial", "field": "MATERIAL", "left": 55, "top": 0, "width": 53, "height": 4.5, "font": {"size": 8, "bold": false}},
   {"type": "dataField", "name": "dbMarca", "field": "MARCA", "left": 108, "top": 0, "width": 18, "height": 4.5, "font": {"size": 8, "bold": false}},
   {"type": "dataField", "name": "dbValorUnitario", "field": "VALOR_UNITARIO", "left": 126, "top": 0, "width": 24, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.0000", "align": "right"},
   {"type": "dataField", "name": "dbIpi", "field": "PERCENTUAL_IPI", "left": 150, "top": 0, "width": 10, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00", "align": "right"},
   {"type": "dataField", "name": "dbSt", "field": "VALOR_ICMS_ST", "left": 160, "top": 0, "width": 12, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"},
   {"type": "dataField", "name": "dbValor", "field": "VALOR", "left": 172, "top": 0, "width": 18, "height": 4.5, "font": {"size": 8, "bold": false}, "format": "#,0.00;-#,0.00", "align": "right"}
 ],
  "subReports": [
   {"name": "Solicitacoes", "left": 8, "pipeline": "Q_Solicitacao",
    "detail": {"name": "Solicitacao", "height": 12, "autoHeight": true, "elements": [
      {"type": "label", "name": "lblSolicitacao", "text": "Solicitação:", "left": 0, "top": 0, "width": 18, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "dataField", "name": "dbSolicitacao", "field": "SOLICITACAO", "left": 18, "top": 0, "width": 20, "height": 4, "font": {"size": 7, "bold": false}},
      {"type": "label", "name": "lblQuantidadeSolicitacao", "text": "Quantidade:", "left": 40, "top": 0, "width": 17, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "dataField", "name": "dbQuantidadeSolicitacao", "field": "QUANTIDADE", "left": 57, "top": 0, "width": 18, "height": 4, "font": {"size": 7, "bold": false}, "format": "#,0.###", "align": "right"},
      {"type": "label", "name": "lblSolicitante", "text": "Solicitante:", "left": 80, "top": 0, "width": 17, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "dataField", "name": "dbSolicitante", "field": "SOLICITANTE", "left": 97, "top": 0, "width": 85, "height": 4, "font": {"size": 7, "bold": false}},
      {"type": "label", "name": "lblObjetoCustoSolicitacao", "text": "Obj. Custo:", "left": 0, "top": 4, "width": 18, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "dataField", "name": "dbObjetoCustoSolicitacao", "field": "OBJETO_CUSTO", "left": 18, "top": 4, "width": 62, "height": 4, "font": {"size": 7, "bold": false}},
      {"type": "label", "name": "lblEmpenhoSolicitacao", "text": "Empenho:", "left": 80, "top": 4, "width": 24, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "dataField", "name": "dbEmpenhoSolicitacao", "field": "EMPENHO", "left": 104, "top": 4, "width": 78, "height": 4, "font": {"size": 7, "bold": false}},
      {"type": "label", "name": "lblObservacaoSolicitacao", "text": "Observação:", "left": 0, "top": 8, "width": 18, "height": 4, "font": {"size": 7, "bold": true}},
      {"type": "memo", "name": "dbObservacaoSolicitacao", "field": "OBSERVACAO", "left": 18, "top": 8, "width": 164, "height": 4, "stretch": true, "font": {"size": 7, "bold": false}}
    ]}}]}})JSON";
// clang-format on

using reports::Band;
using reports::Element;
using reports::SubReport;

// The same row height as the template's 8-point rows, so bands built in code keep the spacing of
// the parsed ones: the supplier rows sit at 25, 29.5, 34, 38.5 and 43, each 4.5 below the last. If
// one changes without the other, the end blocks no longer match the text above them.
constexpr double LineHeight = 4.5;
// Equals the template's full-width rules. Code below subtracts a left offset from it so that text
// ends at the same right edge: a memo starting at 22 gets 190 - 22 = 168, one starting at 45 gets
// 145. The template keeps to this edge inside the purchase-request rows too, which start at 8 and
// extend 182.
constexpr double PageWidth = 190;

// Fixed caption in the document's body style, 8-point and bold only on request. Its box is one row
// high and, unlike memo, does not ask to stretch, so a caption has to fit its width on a single
// row.
Element label(const QString &name, const QString &text, double left, double top, double width, bool bold = false)
{
    Element e = Element::label(name, text, left, top, width, LineHeight);
    e.font.pointSize = 8;
    e.font.bold = bold;
    return e;
}

// A text that wraps and grows its band, from a field of the given pipeline.
Element memo(const QString &name, const QString &pipeline, const QString &field, double left, double top, double width)
{
    // Starts as a data field one row high and is then turned into a Memo, so 4.5 is only the
    // starting height. Name, pipeline and field are all strings, so swapping two of them still
    // compiles; note that the pipeline comes before the field here, while Element::dataField takes
    // the field straight after the name. A caller that passes no pipeline, as the condition text
    // does, relies on the data that drives the surrounding body.
    Element e = Element::dataField(name, field, left, top, width, LineHeight);
    e.kind = reports::ElementKind::Memo;
    e.pipeline = pipeline;
    e.stretch = true;
    e.font.pointSize = 8;
    return e;
}

// Horizontal as it stands, since the height is fixed at 0 and only the width is given. For a
// vertical rule the caller passes width 0 and sets stretchToBand itself, as conditionsBlock does
// for the mark beside each condition.
Element line(const QString &name, double left, double top, double width)
{
    // A label without text supplies the name and geometry, and the change of kind below turns it
    // into a rule. Without that change it would remain a blank caption and draw no line.
    Element e = Element::label(name, QString(), left, top, width, 0);
    e.kind = reports::ElementKind::Line;
    return e;
}

// Wraps elements in a band whose nominal height is one row. Several bands place elements lower
// than that, so they depend on autoHeight to make room: in the signature band the observation
// starts at 13 and ends at 17.5, far below 4.5. A band without the flag would need its real height
// instead.
Band band(const QString &name, std::vector<Element> elements)
{
    Band b;
    b.name = name;
    b.height = LineHeight;
    b.autoHeight = true;
    // The vector was taken by value, so moving it hands its storage to the band and spares another
    // copy of the elements.
    b.elements = std::move(elements);
    return b;
}

// "Observação:" and the order's observation on one line (QR_Obs), closing each end block.
std::vector<Element> observation(const QString &block, double top)
{
    // Both names carry the block suffix, because three end blocks live in one definition and each
    // brings its own observation: FE gives lblObservacaoFE and dbObservacaoFE. The caption is 22
    // wide and the memo begins at 22. The text comes from QR_Obs rather than from the query behind
    // the block, so the memo has to name that pipeline itself. The caller chooses top so as to
    // clear whatever else is in its band.
    return {
        label("lblObservacao" + block, QStringLiteral("Observação:"), 0, top, 22, true),
        memo("dbObservacao" + block, QStringLiteral("QR_Obs"), QStringLiteral("OBSERVACAO"), 22, top, PageWidth - 22)};
}

// The supply conditions over one of the two conditions pipelines: the heading, one row per
// condition with the line beside the rows, then the signature area and the observation.
SubReport conditionsBlock(const QString &block, const QString &pipeline)
{
    // The block suffix keeps the two copies apart. With FE the sub-report is CondicoesFE and its
    // bands are TituloCondicoesFE, CondicaoFE and AssinaturasFE; with F the same names end in F.
    // Anything that looks up a part by name has to use the suffixed form.
    SubReport sub;
    sub.name = "Condicoes" + block;
    // Driving the body from the conditions query repeats only the detail for its rows. The heading
    // goes in the title and the signatures in the summary, so that each is laid out once, before
    // and after the conditions.
    sub.body.pipeline = pipeline;
    sub.body.title =
        band("TituloCondicoes" + block,
             {label("lblCondicoesGerais" + block, QStringLiteral("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"),
                    0, 1, PageWidth, true)});
    Element rule = line("linCondicao" + block, 0, 0, 0); // beside the rows, down the whole row
    // The rule has width 0 and height 0, so without this flag it would have no length at all. The
    // length cannot be fixed in advance because wrapped condition text makes the rows differ in
    // height. The flag has to be set before the next statement, since listing the rule among the
    // band's elements copies it.
    rule.stretchToBand = true;
    // No pipeline is named for the memo, so CONDICAO is read from the query that drives this body.
    // The text starts at 2 to leave a gap after the rule at 0, and its width of 188 brings it to
    // the right edge.
    sub.body.detail =
        band("Condicao" + block,
             {rule, memo("dbCondicao" + block, QString(), QStringLiteral("CONDICAO"), 2, 0, PageWidth - 2)});
    // The captions sit at 8, just under the lines that the loop below puts at 7.5, and the space
    // above those lines is left free for signing. Each caption starts 10 to the right of its line:
    // 10 for the line at 0, 75 for 65, 140 for 130. Moving a signature therefore means changing
    // its caption here and its offset in the loop together.
    Band signatures =
        band("Assinaturas" + block, {label("lblData" + block, QStringLiteral("Data"), 10, 8, 40),
                                     label("lblGerente" + block, QStringLiteral("Gerente"), 75, 8, 40),
                                     label("lblAprovacao" + block, QStringLiteral("Aprovação"), 140, 8, 40)});
    // Each line is 55 wide, so they cover 0 to 55, 65 to 120 and 130 to 185, with gaps of 10. The
    // offset also ends the element name: block FE gets linAssinaturaFE0, linAssinaturaFE65 and
    // linAssinaturaFE130. Because the name uses the offset cut to a whole number, two offsets with
    // the same whole part would produce the same name.
    for (const double left : {0.0, 65.0, 130.0})
        signatures.elements.push_back(
            line(QStringLiteral("linAssinatura%1%2").arg(block).arg(int(left)), left, 7.5, 55));
    // The captions end at 8 + 4.5 = 12.5, so an observation at 13 clears them by half a unit; a
    // lower caption would need a larger value here. The temporary vector lives until the loop ends
    // and its elements are reached by non-const reference, so they can be moved out instead of
    // copied.
    for (Element &e : observation(block, 13))
        signatures.elements.push_back(std::move(e));
    // The band is moved away here, so any further signature element has to be added before this
    // line.
    sub.body.summary = std::move(signatures);
    return sub;
}

// The approvers and the buyer of the order, then its observation.
SubReport signatureBlock()
{
    SubReport sub;
    sub.name = QStringLiteral("AssinaturaEletronica");
    // Unlike the conditions blocks, this sub-report sets no pipeline on its body, so both memos
    // must name their source. It is the main pipeline of the template, the one that also supplies
    // the order header.
    const QString data = QStringLiteral("Q_Relatorio");
    // Two rows, at 1 and 6, each with a bold caption 45 wide and a memo over the remaining 145.
    // The first row ends at 1 + 4.5 = 5.5, half a unit above the second. The element names need no
    // block suffix because this sub-report is built once per definition.
    sub.body.detail = band(
        QStringLiteral("Assinatura"),
        {label(QStringLiteral("lblAprovadoPor"), QStringLiteral("Aprovado eletronicamente por:"), 0, 1, 45, true),
         memo(QStringLiteral("dbUsuarioAprovacao"), data, QStringLiteral("USUARIO_APROVACAO"), 45, 1, PageWidth - 45),
         label(QStringLiteral("lblComprador"), QStringLiteral("Comprador(a):"), 0, 6, 45, true),
         memo(QStringLiteral("dbFantasia"), data, QStringLiteral("FANTASIA"), 45, 6, PageWidth - 45)});
    // The observation starts at 0 because it has this band to itself, where the conditions blocks
    // must place it below their signatures. The suffix yields lblObservacaoAssinatura and
    // dbObservacaoAssinatura, distinct from the FE and F pairs.
    sub.body.summary = band(QStringLiteral("ObservacaoAssinatura"), observation(QStringLiteral("Assinatura"), 0));
    return sub;
}

// Below the totals: the conditions of a special approval limit, the ordinary conditions, or the
// electronic signature; the order footer's code shows the one that applies.
void addEndBlocks(reports::ReportDefinition &definition)
{
    // RodapeOrdem is the footer of the template's OrdemCompra group, so the blocks belong to each
    // order and follow its items. The name must match the template exactly, because the pointer is
    // used straight away: renaming the band in the JSON means renaming it here. The pointer leads
    // into the definition passed in, so the additions below change the caller's object.
    Band *footer = reports::findBand(definition, QStringLiteral("RodapeOrdem"));
    // All three blocks are added whatever the order contains, and their position in the list is
    // their order within the footer. Each suffix goes with its own query, FE with Q_CondicaoFE and
    // F with Q_CondicaoF. The names CondicoesFE, CondicoesF and AssinaturaEletronica are what tell
    // the blocks apart afterwards, so another block would need a name and suffix not yet used.
    footer->subReports.push_back(conditionsBlock(QStringLiteral("FE"), QStringLiteral("Q_CondicaoFE")));
    footer->subReports.push_back(conditionsBlock(QStringLiteral("F"), QStringLiteral("Q_CondicaoF")));
    footer->subReports.push_back(signatureBlock());
}

} // namespace

// The template is parsed anew on each call and the result is returned by value, so a caller can
// adapt its definition before printing without affecting the next call. A template that cannot be
// parsed raises std::logic_error: the text is compiled in, so such a failure points to a mistake
// in the template and not to the order's data.
reports::ReportDefinition documentoOrdemCompra()
{
    // Two groups in the template share the field ORDEM_COMPRA and so break together. The outer one
    // starts a page and prints the order header with the installments beneath it. The inner one
    // has only a header, which puts the delivery data and item titles after the installments,
    // however many there are. The item number counts CODIGO_MATERIAL and resets with OrdemCompra,
    // so each order starts again at 1; the total quantity is summed with the same reset, while the
    // money totals are plain fields of the pipeline.
    reports::TemplateResult parsed = reports::parseTemplate(QByteArray(Template));
    // This check has to come before the definition is dereferenced below. The parser's own error
    // text goes into the exception, so a broken edit to the JSON can be traced from the message.
    if (!parsed)
        throw std::logic_error(("purchase-order document: " + parsed.error).toStdString());
    // Must follow the parse, since the footer it extends exists only once the template has become
    // a definition.
    addEndBlocks(*parsed.definition);
    // Returns a copy, because a dereferenced member of a local object is not moved from
    // automatically; the parse result itself ends with this function.
    return *parsed.definition;
}

} // namespace zelta::purchaseorders

// Cost of translating Oracle text to SQLite text, without the cache the session keeps: the export
// order list query (a wrapper over 23 tables with 20 outer joins, DECODEs and scalar subqueries), a
// lookup query and a PL/SQL block.
#include "platform/sql/Translator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zelta::sql;

// Every table exists with unknown columns; dotted names are functions, SQ_ names sequences.
class AnyCatalog : public Catalog
{
public:
    QString resolveTable(const QString &schema, const QString &name) const override
    {
        return schema.isEmpty() ? name : sqliteName(schema + u'.' + name);
    }
    QStringList columns(const QString &) const override { return {}; }
    QString columnType(const QString &, const QString &) const override { return {}; }
    bool isFunction(const QString &name) const override { return name.contains(u'.'); }
    bool isProcedure(const QString &name) const override { return name.contains(u'.'); }
    bool isSequence(const QString &name) const override { return name.contains(QLatin1String(".SQ_")); }
};

const char *const orderList = R"(SELECT /*PROG# 7314*/ *
 FROM(
      SELECT  O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO,
              O.NUMERO_REFERENCIA_CLIENTE, O.CODIGO_CLIENTE, O.CODIGO_CONSIGNATARIO, O.TIPO_CONSIGNATARIO,
              O.CODIGO_NOTIFICADO, O.PAIS_DESTINO, O.PORTO_DESTINO, O.ID_INCOTERMS, O.SHIPPING_MARKS,
              O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.CODIGO_MOEDA, O.CODIGO_AGENTE, O.PERCENTUAL_COMISSAO,
              O.TIPO_COMISSAO, O.DADOS_BANCO, O.CODIGO_DESPACHANTE, O.CODIGO_BANCO, O.OBSERVACAO,
              O.BANCO_EXTERIOR, O.BANCO_CO_RESPONSAVEL, O.OBSERVACAO_INCOTERMS, O.VALOR_ADIANTAMENTO,
              O.ENDERECO_CLIENTE, O.ENDERECO_NOTIFICADO, O.ENDERECO_CONSIGNATARIO,
              O.ID_CONTRATO_CAMBIO_PREFERENCIA, O.ID_DESTINO_ABATE, O.TEXTO_ETIQUETA_INTERNA, O.BANCO_BRASIL,
              O.USUARIO_CONCLUSAO_EXPEDICAO, O.DATA_CONCLUSAO_EXPEDICAO, O.SITUACAO_CONCLUSAO_EXPEDICAO,
              O.SHIPPER_BL, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.VALIDITY, O.TEMPERATURE, O.PACKING,
              O.SHIPMENTS_DATE, O.INSURANCE, O.EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR, O.LICENCA_IMPORTACAO,
              O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA, O.OBSERVACAO_CONDICAO, O.SHIP_ANO_INICIO,
              O.SHIP_SEMANA_INICIO, O.SHIP_ANO_FINAL, O.SHIP_SEMANA_FINAL, O.ID_PROFORMA, O.CATEGORIA, O.MARCA,
              DECODE(O.TIPO_EXPORTACAO_DUZA, NULL, '08', O.TIPO_EXPORTACAO_DUZA) TIPO_EXPORTACAO_DUZA,
              DECODE( PE.VALIDA_PRE_PAGTO_FATURAMENTO , 1, NVL( O.PRE_PAGAMENTO , 'P' ) , O.PRE_PAGAMENTO )  PRE_PAGAMENTO ,
              O.ID_IDIOMA , O.TIPO,
             C.razao_social razao_social_cliente,
             N.razao_social razao_social_consignatario,
             T.razao_social razao_social_notificado,
             P.codigo_pais, P.descricao descricao_pais,
             R.descricao descricao_porto,
             I.codigo_incoterms, I.descricao descricao_incoterms,
             F.codigo_forma_pagamento, F.descricao descricao_forma_pagamento,
             M.descricao descricao_moeda, M.cifra cifra_moeda,
             A.razao_social razao_social_agente,
             D.razao_social razao_social_despachante,
             decode(O.tipo_consignatario, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario,
             decode(O.tipo_comissao, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S','Sem Comissão', 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao,
             B.nome nome_banco,
             IG.cifra cifra_moeda_nacional,
             CB.numero_contrato numero_contrato_preferencia,
             CB.codigo_banco codigo_banco_preferencia,
             CBB.nome nome_banco_preferencia,
             DEST.descricao descricao_destino_abate,
             (SELECT COUNT(1) FROM zelta_ven.invoice IV WHERE IV.id_ordem_venda = O.id_ordem_venda ) qtd_invoice,
             nvl((SELECT COUNT(1) FROM zelta_ven.container CO, zelta_ven.invoice IV WHERE CO.id_invoice = IV.id_invoice AND IV.ID_ORDEM_VENDA = O.Id_Ordem_Venda),0) container,
             E.razao_social desc_empresa_faturamento,
             E.nome_fantasia,
             decode(o.data_conclusao_expedicao, null, null, o.usuario_conclusao_expedicao || ' - '  || to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) fechamento,
             pf.numero_proforma  ,
             pf.customers_number ,
             nvl(pf.importador, epf.nome) importador_proforma ,
             (SELECT CAST( SUBSTR( WM_CONCAT( P.descricao ) , 1, 500 ) AS VARCHAR2(500) )    desc_produto
              FROM zelta_ven.produto P,
                   zelta_ven.ordem_venda_item OI
             WHERE P.sequencial_produto     = OI.sequencial_produto
               AND OI.id_ordem_venda     = o.id_ordem_venda )  descricao_produto ,
             idioma.descricao descricao_idioma,
             pe.utiliza_integracao_duza,
             (select decode(io.status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO')
                from zelta_ven.integracao_duza io
               where io.codigo_empresa = o.codigo_empresa
                 and io.tabela = 'ORDEM_VENDA'
                 and io.chave = o.id_ordem_venda
                 and io.data_transacao = (select max(it.data_transacao)
                                            from zelta_ven.integracao_duza it
                                           where it.codigo_empresa = o.codigo_empresa
                                             and it.tabela = 'ORDEM_VENDA'
                                             and it.chave = o.id_ordem_venda)
                                             and rownum = 1) status_integracao ,
             dest.exige_controle_contra_marca ,
             dest.volume_maximo_contra_marca quantidade_maxima_volume ,
             dest.peso_maximo_contra_marca quantidade_maxima_peso,
             o.codigo_comprador,
             comprador.nome NOME_comprador
        FROM zelta_fin.indice IG, zelta.config_zelta G, zelta_fin.cliente C, zelta_fin.cliente N,
             zelta_fin.cliente T, zelta_fis.pais P, zelta_ven.porto R, zelta_ven.incoterms I,
             zelta_ven.forma_pagamento_exportacao F, zelta_fin.indice M, zelta_fin.representante A,
             zelta_mat.fornecedor D, zelta_fin.banco B, zelta_fin.banco CBB, zelta_fin.contrato_cambio CB,
             zelta_pec.destino_abate DEST, zelta_fis.empresa E, zelta_ven.ordem_venda O ,
             zelta_ven.proforma pf , zelta_ven.entidade epf , zelta_pcp.idioma idioma ,
             zelta_ven.parametro_exportacao pe, zelta_ven.entidade comprador
       WHERE COMPRADOR.ID_ENTIDADE(+)            = O.Codigo_Comprador
         AND IG.codigo_indice                    = G.moeda_nacional
         AND C.codigo_cliente (+)                = O.codigo_cliente
         AND N.codigo_cliente (+)                = O.codigo_consignatario
         AND T.codigo_cliente (+)                = O.codigo_notificado
         AND P.id_pais (+)                       = O.pais_destino
         AND R.sequencial_porto (+)              = O.porto_destino
         AND I.id_incoterms (+)                  = O.id_incoterms
         AND F.id_forma_pagamento_exportacao (+) = O.id_forma_pagamento_exportacao
         AND M.codigo_indice (+)                 = O.codigo_moeda
         AND A.codigo_representante (+)          = O.codigo_agente
         AND D.codigo_fornecedor (+)             = O.codigo_despachante
         AND B.codigo_banco (+)                  = O.codigo_banco
         AND CB.id_contrato_cambio (+)           = O.id_contrato_cambio_preferencia
         AND DEST.id_destino_abate(+)            = O.id_destino_abate
         AND CBB.codigo_banco (+)                = CB.codigo_banco
         AND E.codigo_empresa                    = O.codigo_empresa
         AND O.codigo_empresa                    = :codigo_empresa
         and pf.codigo_importador                = epf.codigo_entidade(+)
         AND pf.id_proforma(+)                   = o.id_proforma
         AND o.id_idioma                         = idioma.id_idioma(+)
         AND pe.codigo_empresa                   = o.codigo_empresa
         AND O.ID_ORDEM_VENDA                    = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)
         AND O.CATEGORIA                         = :CATEGORIA
         /*AB Ambas, A Aberta, F Fechada*/
         AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))
         AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))
         ORDER BY O.id_ordem_venda DESC
     ))";

const char *const lookup = R"(SELECT /*PRG# 7313*/ codigo_forma_pagamento "Código", descricao "Descrição"
  FROM zelta_ven.forma_pagamento_exportacao f
 WHERE nvl(f.ativo, 1) = 1
 ORDER BY descricao)";

const char *const block = R"(BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
              FROM ZELTA_PCP.LOTE_ENTRADA LE, ZELTA_FIS.EMPRESA E
             WHERE TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)
 LOOP
   UPDATE ZELTA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;)";

void translateText(benchmark::State &state, const char *text)
{
    const AnyCatalog catalog;
    const QString oracle = QString::fromUtf8(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(translate(oracle, catalog));
    state.SetBytesProcessed(qint64(state.iterations()) * oracle.size());
}

void BM_TranslateOrderList(benchmark::State &state) { translateText(state, orderList); }
void BM_TranslateLookup(benchmark::State &state) { translateText(state, lookup); }
void BM_TranslateBlock(benchmark::State &state) { translateText(state, block); }

BENCHMARK(BM_TranslateOrderList);
BENCHMARK(BM_TranslateLookup);
BENCHMARK(BM_TranslateBlock);

} // namespace

BENCHMARK_MAIN();

/*
 * Holds the Oracle queries behind the technical sheet as constant texts, put together from shared
 * fragments and from helpers that fill in a kind code. The fragments are defined above the
 * constants that join them, and this order matters: the strings are built from top to bottom when
 * the program starts, and another source file's static initialiser cannot count on them being
 * ready. Values that vary per call are named binds, mostly :SEQUENCIAL_PRODUTO. The column aliases
 * are the names that readers of the results use, so renaming one affects them too.
 */
#include "exportorders/techsheet/TechSheetStatements.h"

namespace zelta::exportorders::statements::techsheet {

namespace {

// The history row of the product's material dated at that material's latest block date.
const QString UltimoBloqueioMaterial =
    QStringLiteral("(SELECT MAX(H.ID_HISTORICO_BLOQUEIO_MATERIAL) FROM ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H "
                   "WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND H.DATA = (SELECT MAX(H2.DATA) "
                   "FROM ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 WHERE H2.CODIGO_MATERIAL = P.CODIGO_MATERIAL))");

// Ends with the FROM clause and a space, so a user appends a WHERE on alias P; it also needs
// :CODIGO_EMPRESA bound. Each lookup is a MIN or MAX subquery, which yields one value or null and
// so neither drops nor repeats a product. The revision date falls back from the latest revision to
// the creation date, then to the last change. Without revisions the number is 0, printed as 000
// with a leading blank for the sign. The approver stays null unless the latest block row has
// status A and type D.
const QString ColunasProduto =
    QStringLiteral(
        "SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.SIF, P.REGISTRO_ROTULO, P.DESCRICAO, P.DESCRICAO_MINISTERIO, "
        "P.QUANTIDADE_MINIMA_PECAS || ' à ' || P.QUANTIDADE_MAXIMA_PECAS || ' pças' QTDE_PECAS_CAIXA, "
        "P.QUANTIDADE_MINIMA_PECAS, P.QUANTIDADE_MAXIMA_PECAS, "
        "P.PESO_PECA_MINIMO || ' kg à ' || P.PESO_PECA_MAXIMO || ' kg' CLASSIFICACAO_PESO_PECA, "
        "P.LIMITE_PESO_MINIMO, P.LIMITE_PESO_MAXIMO, P.DIAS_VALIDADE, P.ID_FICHA_TECNICA, P.PESO_BRUTO, "
        "P.PESO_BRUTO || ' kg' PESO_MEDIO_CAIXA, 'N/A' CONTRA_MARCA_CLIENTE, 'N/A' INFORMACOES_ADICIONAIS, "
        "P.TIPO_EMBALAGEM_PRIMARIA, P.CARACTERISTICA_PRODUTO, P.DESCRITIVO_EMBALAGEM_PRIMARIA, "
        "P.OBS_ADIC_EMBALAGEM_PRIMARIA, P.DESCRITIVO_EMB_SECUNDARIA, P.OBS_ADIC_EMB_SECUNDARIA, P.INF_ADICIONAIS_FICHA, "
        "P.TEMPERATURA_CONSERVACAO, "
        "(SELECT MIN(E.CODIGO_EAN) FROM ZELTA_VEN.PRODUTO_EAN E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.PADRAO = '13') GTIM_13, "
        "(SELECT MIN(E.CODIGO_EAN) FROM ZELTA_VEN.PRODUTO_EAN E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.PADRAO = '14') GTIM_14, "
        "TRUNC(SYSDATE) DATA_EMISSAO, "
        "TO_CHAR(NVL((SELECT MAX(R.NUMERO_REVISAO) FROM ZELTA_PCP.REVISAO_FICHA_TECNICA R "
        "WHERE R.ID_FICHA_TECNICA = P.ID_FICHA_TECNICA), 0), '000') NUMERO_REVISAO, "
        "NVL((SELECT MAX(R.DATA_REVISAO) FROM ZELTA_PCP.REVISAO_FICHA_TECNICA R "
        "WHERE R.ID_FICHA_TECNICA = P.ID_FICHA_TECNICA), NVL(P.DATA_CRIACAO, P.DATA_ALTERACAO)) DATA_REVISAO, "
        "(SELECT MAX(F.NOME) FROM ZELTA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(P.USUARIO_CRIACAO)) "
        "NOME_USUARIO_PD, ") +
    UltimoBloqueioMaterial +
    QStringLiteral(" ID_HISTORICO_BLOQUEIO_MATERIAL, "
                   "(SELECT MAX(F.NOME) FROM ZELTA_RH.FUNCIONARIO F, ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL HA "
                   "WHERE HA.ID_HISTORICO_BLOQUEIO_MATERIAL = ") +
    UltimoBloqueioMaterial +
    QStringLiteral(" AND HA.SITUACAO_APROVACAO = 'A' "
                   "AND HA.TIPO = 'D' AND UPPER(F.USERNAME) = UPPER(HA.USUARIO_APROVACAO)) NOME_USUARIO_APROVA "
                   "FROM ZELTA_VEN.PRODUTO P ");

// The kind is placed in the text as a literal, not bound, so it must be a fixed code such as those
// passed below. The product remains a bind.
QString imagens(const char *tipoImagem)
{
    return QStringLiteral("SELECT I.ARQUIVO, I.DESCRICAO, I.NOME_ARQUIVO FROM ZELTA_PCP.IMAGENS_FICHA_TECNICA I "
                          "WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND I.TIPO_IMAGEM = '%1'")
        .arg(QLatin1String(tipoImagem));
}

// The packaging materials of a kind in the product's technical sheet tree.
QString embalagens(const char *tipoEmbalagem)
{
    // Starts from the items of the bound sheet and follows each item's component sheet downwards:
    // if an item of sheet 10 has component 20, the items of sheet 20 are read too. An item without
    // a component ends its branch. The filter on material kind comes after the walk, so other
    // materials still lead to packaging deeper in the tree. The sheets must not contain
    // themselves, as CONNECT BY without NOCYCLE fails on a loop.
    return QStringLiteral("SELECT M.CODIGO_MATERIAL, M.NOME FROM (SELECT FTI.CODIGO_MATERIAL "
                          "FROM ZELTA_PCP.FICHA_TECNICA_ITEM FTI START WITH FTI.ID_FICHA_TECNICA = :ID_FICHA_TECNICA "
                          "CONNECT BY PRIOR FTI.ID_FICHA_TECNICA_COMPONENTE = FTI.ID_FICHA_TECNICA) T, "
                          "ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = T.CODIGO_MATERIAL AND M.ESPECIE = 'E' "
                          "AND M.TIPO_EMBALAGEM = '%1' ORDER BY M.CODIGO_MATERIAL")
        .arg(QLatin1String(tipoEmbalagem));
}

// Sorting by the key keeps the rows in a fixed order between prints. As in imagens(), the kind is
// a literal from this file.
QString padrao(const char *tipoPadrao)
{
    return QStringLiteral("SELECT PP.DESCRICAO, PP.REFERENCIA FROM ZELTA_PCP.PADRAO_PRODUTO PP "
                          "WHERE PP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND PP.TIPO_PADRAO = '%1' "
                          "ORDER BY PP.ID_PADRAO_PRODUTO")
        .arg(QLatin1String(tipoPadrao));
}

// The nutrition rows numbered by id, with the number of lines: half the rows, rounded up.
const QString LinhasNutricionais = QStringLiteral(
    "(SELECT TN.DESCRICAO, TN.QUANTIDADE, TN.PERCENTUAL_DIARIO, "
    "ROW_NUMBER() OVER (ORDER BY TN.ID_TABELA_NUTRICIONAL) LINHA, ROUND(COUNT(*) OVER () / 2) "
    "TOTAL_LINHA FROM ZELTA_VEN.TABELA_NUTRICIONAL TN WHERE TN.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");

} // namespace

// Accepts a list of products, stored beforehand in CLAUSULA_IN under key 1, or a single bound one.
// A null bind matches nothing, which leaves just the list; with both given, both are returned. The
// sheet groups by CODIGO_PRODUTO, so the rows need this order to keep each product together.
const QString ProdutoPrincipal =
    ColunasProduto +
    QStringLiteral("WHERE (P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM ZELTA.CLAUSULA_IN C WHERE C.CHAVE = 1) "
                   "OR P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) ORDER BY P.CODIGO_PRODUTO");

const QString Produto = ColunasProduto + QStringLiteral("WHERE P.SEQUENCIAL_PRODUTO =  :SEQUENCIAL_PRODUTO");

// Builds the caption and the text of each language as one row; INITCAP turns INGLÊS into Inglês,
// giving "Descrição Inglês".
const QString DescricaoIdiomas = QStringLiteral(
    "SELECT 'Descrição ' || INITCAP(I.DESCRICAO) NOME_COLUNA, PP.DESCRICAO_MINISTERIO FROM ZELTA_VEN.PRODUTO_PCP PP, "
    "ZELTA_PCP.IDIOMA I WHERE I.ID_IDIOMA = PP.ID_IDIOMA AND PP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO "
    "ORDER BY I.ID_IDIOMA");

const QString PadraoQualidade = padrao("Q");
const QString PadraoMicrobiologico = padrao("M");

// Rows up to the number of lines go left on their line, the others right on line (row - lines).
const QString InformacaoNutricional =
    QStringLiteral("SELECT T1.LINHA, T1.DESCRICAO DESCRICAO_1, T1.QUANTIDADE QUANTIDADE_1, "
                   "T1.PERCENTUAL_DIARIO PERCENTUAL_DIARIO_1, T2.DESCRICAO DESCRICAO_2, T2.QUANTIDADE QUANTIDADE_2, "
                   "T2.PERCENTUAL_DIARIO PERCENTUAL_DIARIO_2 FROM ") +
    LinhasNutricionais + QStringLiteral(" T1, ") + LinhasNutricionais +
    QStringLiteral(
        " T2 WHERE T1.LINHA <= T1.TOTAL_LINHA AND T2.LINHA(+) = T1.LINHA + T1.TOTAL_LINHA ORDER BY T1.LINHA");

const QString ImagensProduto = imagens("PR");
const QString ImagensEmbalagemPrimaria = imagens("EP");
const QString ImagensEmbalagemSecundaria = imagens("ES");

// These two bind :ID_FICHA_TECNICA, a column that the product queries return, and not the
// product's own key.
const QString EmbalagemPrimaria = embalagens("P");
const QString EmbalagemSecundaria = embalagens("S");

// The first SELECT supplies a fixed 000 row, so the table has a line even without revisions. The
// fm format drops the sign blank; with it, " 001" would sort before "000", since the order is that
// of text. WM_CONCAT joins the texts of one revision with commas, which become semicolons, and a
// text already ending in one would give two: "rótulo;" and "peso" become "rótulo;,peso", then
// "rótulo;;peso", then "rótulo;peso". Commas inside a text are changed as well.
const QString Revisao = QStringLiteral(
    "SELECT '000' NUMERO_REVISAO, 'INCLUSÃO' DESCRITIVO FROM DUAL UNION ALL "
    "SELECT TO_CHAR(R.NUMERO_REVISAO, 'fm000'), REPLACE(REPLACE(WM_CONCAT(R.DESCRITIVO), ',', ';'), ';;', ';') "
    "FROM ZELTA_PCP.REVISAO_FICHA_TECNICA R, ZELTA_VEN.PRODUTO P WHERE R.ID_FICHA_TECNICA = P.ID_FICHA_TECNICA "
    "AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND R.NUMERO_REVISAO IS NOT NULL GROUP BY R.NUMERO_REVISAO "
    "ORDER BY 1");

// Selects all columns of the view, so the field names available to readers are the view's own.
const QString ProdutoFiscal =
    QStringLiteral("SELECT VP.* FROM ZELTA_VEN.V_PRODUTO VP WHERE VP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");

// Returns the changes with status P. A null status counts as A and is left out.
const QString ProdutoFiscalLog =
    QStringLiteral("SELECT LPF.* FROM ZELTA_VEN.LOG_PRODUTO_FISCAL LPF WHERE LPF.SEQUENCIAL_PRODUTO = "
                   ":SEQUENCIAL_PRODUTO AND NVL(LPF.SITUACAO_APROVACAO, 'A') = 'P'");

// Translates the code a user knows into the SEQUENCIAL_PRODUTO that most queries here bind.
const QString ProdutoPorCodigo = QStringLiteral("SELECT PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO FROM ZELTA_VEN.PRODUTO PR "
                                                "WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO");

// The quoted aliases keep their accents and lower case, so code that reads these columns by name
// must spell them the same way.
const QString PesquisaProduto =
    QStringLiteral("SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\" FROM ZELTA_VEN.PRODUTO PR "
                   "ORDER BY PR.DESCRICAO ASC");

} // namespace zelta::exportorders::statements::techsheet

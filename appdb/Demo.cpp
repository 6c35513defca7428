// The demo data set: the rows of demo/demo.sql, the plants' logos, the pictures of the label images and
// label files, and the demo users' logins.
#include "appdb/AppDb.h"
#include "appdb/AppServer.h"
#include "appdb/Scripts.h"
#include "platform/db/Session.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>

#include <stdexcept>
#include <string>

namespace zelta::appdb {
namespace {

// The demo users; their rights are rows of demo.sql, their password a setting.
constexpr const char *DemoUsers[] = {"ZELTA", "VENDAS", "CONSULTA", "COMPRAS"};

struct DemoLogo
{
    int company;
    QRgb colour;
};

constexpr DemoLogo DemoLogos[] = {{1, qRgb(150, 20, 30)}, {2, qRgb(20, 80, 150)}, {3, qRgb(30, 110, 50)}};

// The label pictures stored as binary columns: label images (JPEG) and a product template's label file
// (BMP).
struct DemoPicture
{
    const char *update; // the statement that stores :CONTEUDO into its row
    QRgb colour;
    const char *format;
};

constexpr DemoPicture DemoPictures[] = {
    {"UPDATE ZELTA_VEN.IMAGEM_ETIQUETA SET ARQUIVO_IMAGEM_JPG = :CONTEUDO WHERE ID_IMAGEM_ETIQUETA = 1",
     qRgb(20, 110, 60), "JPG"},
    {"UPDATE ZELTA_VEN.IMAGEM_ETIQUETA SET ARQUIVO_IMAGEM_JPG = :CONTEUDO WHERE ID_IMAGEM_ETIQUETA = 2",
     qRgb(200, 40, 40), "JPG"},
    {"UPDATE ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO SET ARQUIVO_ETIQUETA = :CONTEUDO WHERE SEQUENCIAL_PRODUTO = 2",
     qRgb(40, 40, 160), "BMP"},
    // The technical sheets' pictures, each in the format its file name says.
    {"UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET ARQUIVO = :CONTEUDO WHERE NOME_ARQUIVO = 'contrafile.JPG'",
     qRgb(160, 30, 40), "JPG"},
    {"UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET ARQUIVO = :CONTEUDO WHERE NOME_ARQUIVO = 'contrafile_corte.jpeg'",
     qRgb(190, 60, 70), "JPG"},
    {"UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET ARQUIVO = :CONTEUDO WHERE NOME_ARQUIVO = 'saco_vacuo.png'",
     qRgb(40, 120, 170), "PNG"},
    {"UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET ARQUIVO = :CONTEUDO WHERE NOME_ARQUIVO = 'caixa_25kg.bmp'",
     qRgb(150, 110, 60), "BMP"},
    {"UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET ARQUIVO = :CONTEUDO WHERE NOME_ARQUIVO = 'acem.png'",
     qRgb(170, 50, 50), "PNG"},
};

// A small picture: a coloured frame around a white field with a stripe of the colour, drawn pixel by
// pixel so that no font or GUI is needed.
QByteArray picture(QRgb colour, const char *format)
{
    QImage image(96, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool frame = x < 3 || y < 3 || x >= image.width() - 3 || y >= image.height() - 3;
            const bool stripe = (x + y) % 24 < 8 && y > 12 && y < 36;
            image.setPixel(x, y, frame || stripe ? colour : qRgb(255, 255, 255));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot write a demo picture as ") + format);
    return bytes;
}

// A small picture of the given format ("JPG", "BMP"), drawn pixel by pixel as the logos are.
QByteArray demoPicture(const char *format, QRgb colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 8 + y / 8) % 2 ? colour : qRgb(240, 240, 240));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray demoFile(const char *name)
{
    QFile file(QStringLiteral(":/appdb/demo/files/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read the demo file ") + name);
    return file.readAll();
}

// The contents of the orders' documents: the model files, the images and the attached files.
void loadDocumentContents(db::Session &session)
{
    struct Content
    {
        const char *statement;
        QByteArray bytes;
        int id;
    };
    const Content contents[] = {
        {"UPDATE ZELTA.MODELO_DOCUMENTO SET MODELO = :CONTEUDO WHERE ID_MODELO_DOCUMENTO = :ID",
         demoFile("PackingList.docx"), 1},
        {"UPDATE ZELTA.MODELO_DOCUMENTO SET MODELO = :CONTEUDO WHERE ID_MODELO_DOCUMENTO = :ID",
         demoFile("CommercialInvoice.json"), 2},
        {"UPDATE ZELTA.MODELO_DOCUMENTO SET MODELO = :CONTEUDO WHERE ID_MODELO_DOCUMENTO = :ID",
         demoFile("PackingList.docx"), 3},
        {"UPDATE ZELTA_VEN.ORDEM_VENDA_ANEXO SET ARQUIVO = :CONTEUDO WHERE ID_ORDEM_VENDA_ANEXO = :ID",
         demoPicture("JPG", qRgb(150, 20, 30)), 1},
        {"UPDATE ZELTA_VEN.ORDEM_VENDA_ANEXO SET ARQUIVO = :CONTEUDO WHERE ID_ORDEM_VENDA_ANEXO = :ID",
         demoPicture("BMP", qRgb(20, 80, 150)), 2},
        {"UPDATE ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET ANEXO = :CONTEUDO WHERE ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID",
         demoFile("ContratoVenda.pdf"), 1},
        {"UPDATE ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET ANEXO = :CONTEUDO WHERE ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID",
         demoFile("InstrucoesEmbarque.txt"), 2},
    };
    for (const Content &content : contents)
        session.execute(QLatin1String(content.statement),
                        {{QStringLiteral("CONTEUDO"), content.bytes}, {QStringLiteral("ID"), content.id}});
}

// Pallet 41 of order 10 (export_orders.sql): 40 boxes of product 10101 without a production line, labels
// 724 to 763, numbered as company 1 numbers its boxes (ending with its plant code 01).
struct DemoPallet
{
    int pallet = 41;
    int order = 10;
    int product = 1;
    int firstLabel = 724;
    int boxes = 40;
};

void loadPalletBoxes(db::Session &session, const DemoPallet &pallet)
{
    for (int label = pallet.firstLabel; label < pallet.firstLabel + pallet.boxes; ++label)
        session.execute(
            QStringLiteral(
                "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, "
                "SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, ID_PALLET, CODIGO_SIF, CODIGO_ALMOXARIFADO, NUMERO_CAIXA, "
                "DATA_PRODUCAO, DATA_ETIQUETA, PESO, TARA_TOTAL, QUANTIDADE, EXPEDIDO, CANCELADO, LIBERADO, "
                "USUARIO_CRIACAO) "
                "VALUES (:ETIQUETA, 903, 913, :PRODUTO, :ORDEM, :PALLET, '1234', 11, :CAIXA, "
                "TO_DATE('08/11/2024', 'DD/MM/YYYY'), TO_DATE('08/11/2024 10:00:00', 'DD/MM/YYYY HH24:MI:SS') "
                "+ :MINUTO / 1440, 25, 0.9, 1, 0, 0, 1, 'ZELTA')"),
            {{QStringLiteral("ETIQUETA"), label},
             {QStringLiteral("PRODUTO"), pallet.product},
             {QStringLiteral("ORDEM"), pallet.order},
             {QStringLiteral("PALLET"), pallet.pallet},
             {QStringLiteral("CAIXA"), qint64(241100001) + qint64(label - 700) * 100},
             {QStringLiteral("MINUTO"), label - pallet.firstLabel}});
}

} // namespace

void loadDemoData(db::Session &session)
{
    auto *server = dynamic_cast<AppServer *>(db::installedServer());
    if (!server)
        throw std::runtime_error("the application's database server is not installed");
    const QString password = server->settings().demoPassword;
    if (password.isEmpty())
        throw std::runtime_error("no password for the demo users in the server settings");

    session.startTransaction();
    try {
        for (const QString &script : demoScripts())
            runScript(session, script);
        for (const DemoLogo &logo : DemoLogos)
            session.execute(
                QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :LOGOTIPO WHERE CODIGO_EMPRESA = :EMPRESA"),
                {{QStringLiteral("LOGOTIPO"), picture(logo.colour, "PNG")}, {QStringLiteral("EMPRESA"), logo.company}});
        for (const DemoPicture &demo : DemoPictures)
            session.execute(QLatin1String(demo.update),
                            {{QStringLiteral("CONTEUDO"), picture(demo.colour, demo.format)}});
        loadDocumentContents(session);
        loadPalletBoxes(session, DemoPallet{});
        for (const char *user : DemoUsers)
            server->storeUser(session, QLatin1String(user), password);
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

} // namespace zelta::appdb

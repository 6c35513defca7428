// Order 10's production from end to end, in one detail window, as a user works it: the companies' release,
// a transfer of ticked boxes, the destination's refusals and a run that fails as a whole, then boxes and a
// pallet read with the barcode reader (a pseudo-terminal on the workstation's port) and one typed by hand.
// The database is read after each step.
#include "exportorders/production/U_ImpressaoEtiquetasMensagem.h"
#include "platform/serial/SerialPort.h"
#include "tests/exportorders/production/ProductionFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

const QString Workstation = QStringLiteral("EXPEDICAO-01");

QStringList labelRange(int first, int last)
{
    QStringList labels;
    for (int label = first; label <= last; ++label)
        labels << QString::number(label);
    return labels;
}

class ProductionWalk : public ProductionTest
{
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        useInstallationNls();
        qputenv("ClientName", Workstation.toLatin1());
        ASSERT_TRUE(terminal.isOpen());
        // The workstation's reader is the pseudo-terminal; its company confirms refusals by itself.
        session->execute(QStringLiteral("UPDATE ZELTA_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = :P "
                                        "WHERE ESTACAO = :E AND CODIGO_EMPRESA = 1"),
                         {{QStringLiteral("P"), terminal.portName()}, {QStringLiteral("E"), Workstation}});
        session->execute(
            QStringLiteral("UPDATE ZELTA_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = '1' WHERE CODIGO_EMPRESA = 1"));
    }
    void TearDown() override
    {
        qunsetenv("ClientName");
        ProductionTest::TearDown();
    }

    // The barcode is refused with `text` in the message window, which closes by itself when Timer2 fires;
    // nothing moves and the beep sounds.
    void expectRefusal(TF_OrdemVendaLeituraEtiquetas &reader, const QByteArray &barcode, const QString &text)
    {
        SCOPED_TRACE(barcode.constData());
        const QStringList before = labelsOf(OrderTransferDestination);
        const int beeps = responder.beeps();
        responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [&](QWidget *window) {
            EXPECT_EQ(static_cast<TF_ImpressaoEtiquetasMensagem *>(window)->Panel1->text(), text);
            ASSERT_TRUE(reader.Timer2->isActive());
            QMetaObject::invokeMethod(reader.Timer2, "timeout");
        });
        scan(terminal, reader, barcode);
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_FALSE(reader.mensagem()->isVisible());
        EXPECT_EQ(reader.mensagem()->resultado, Ok);
        EXPECT_FALSE(reader.Timer2->isActive());
        EXPECT_EQ(responder.beeps(), beeps + 1);
        EXPECT_EQ(labelsOf(OrderTransferDestination), before);
    }

    testing::PseudoTerminal terminal;
};

TEST_F(ProductionWalk, ReleaseTransferRefusalsAndReadingOfOrderTen)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        // 1. Companies 1 and 2 (company 3's only line is inactive). Company 2 has a distribution: No keeps
        //    both rows, Yes deletes both; a new tick writes a new release row.
        untickAndTickCompany2Again(detail);

        // 2. Line 1 (company 1, released for order 12) ticked on all its dates, then line 3 (company 2, not
        //    released there); "Selecionadas" to 12 moves line 1 and rejects line 3.
        focusLabel(detail, 705);
        widgets::user::click(detail.b_SelecionarTodosEtqOV);
        const QStringList line1 = labelRange(701, 710);
        EXPECT_EQ(tickedLabels(detail), line1);
        focusLabel(detail, 711);
        widgets::user::click(detail.b_SelecionarTodosEtqOV);
        EXPECT_EQ(tickedLabels(detail), line1 + labelRange(711, 716));
        onTransferWindow(detail, [&](Transfer &window) {
            responder.answer(
                QStringLiteral("Processo finalizado!") + Rejected +
                    QStringLiteral("6 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 10 etiquetas ") +
                    Destination12,
                Ok);
            transfer(window, {QStringLiteral("12"), "Selecionadas"});
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(labelsOf(OrderTransferDestination), line1);
        const QStringList shown = shownLabels(detail);
        EXPECT_TRUE(std::none_of(line1.begin(), line1.end(), [&](const QString &l) { return shown.contains(l); }));
        for (const QString &label : labelRange(711, 716))
            EXPECT_TRUE(shown.contains(label)) << label.toStdString();

        // 3. By count, 2 boxes of 10101: the origin itself, order 13 and order 14 refused, nothing moved.
        //    Then a ticked line-2 box (product 3, which order 12 lacks) fails the whole selection run.
        onTransferWindow(detail, [&](Transfer &window) {
            for (const auto &[destination, refusal] :
                 {std::pair{"10", SameOrderRefusal}, std::pair{"13", TermsRefusal}, std::pair{"14", AdvanceRefusal}}) {
                responder.answer(refusal, Ok);
                transfer(window, {QLatin1String(destination), "Quantidade Etiquetas", QStringLiteral("10101"),
                                  QStringLiteral("2")});
                EXPECT_TRUE(responder.allAnswered()) << destination;
                EXPECT_TRUE(window.isVisible()) << destination;
            }
            widgets::user::click(window.B_Sair);
        });
        EXPECT_EQ(labelsOf(OrderTransferDestination), line1);
        tickLabel(detail, 721);
        tickLabel(detail, 717);
        onTransferWindow(detail, [&](Transfer &window) {
            transfer(window, {QStringLiteral("12"), "Selecionadas"});
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(errors, QStringList{ForeignProductRun});
        errors.clear();
        EXPECT_EQ(labelsOf(OrderTransferDestination), line1);
        EXPECT_TRUE(shownLabels(detail).contains(QStringLiteral("721")));

        // 4. "Ler Etiqueta" of 10101 to order 12: two store-room boxes and pallet 41's forty boxes read, three
        //    refusals that close by themselves, and the third store-room box typed by hand.
        onTransferWindow(detail, [&](Transfer &window) {
            responder.onModal(QStringLiteral("F_OrdemVendaLeituraEtiquetas"), [&](QWidget *readerWindow) {
                auto &reader = *static_cast<TF_OrdemVendaLeituraEtiquetas *>(readerWindow);
                EXPECT_EQ(reader.lblProduto->text(), Striploin);
                ASSERT_TRUE(reader.ComPortLeitor->isConnected());
                scan(terminal, reader, boxBarcode(241102101));
                scan(terminal, reader, boxBarcode(241102201));
                EXPECT_EQ(labelsOf(OrderTransferDestination), line1 + QStringList({"721", "722"}));
                responder.answer(
                    QStringLiteral("Este Pallet possui: 40 caixas. \rDeseja transferir todas as caixas deste pallet?"),
                    Yes);
                scan(terminal, reader, palletLabel(PalletOpenOfForty));
                EXPECT_EQ(reader.lblTotalCaixas->text(), QStringLiteral("Total de Caixas transferidas: 42"));
                const QStringList read =
                    QStringList{QStringLiteral("721"), QStringLiteral("722")} + labelRange(724, 763);
                EXPECT_EQ(labelsOf(OrderTransferDestination), line1 + read);
                EXPECT_EQ(rows(QStringLiteral("SELECT ID_ORDEM_VENDA FROM ZELTA_PCP.PALLET WHERE ID_PALLET = 41")),
                          QStringList{"12"});

                expectRefusal(reader, palletLabel(PalletClosed), QStringLiteral("Pallet encerrado! "));
                expectRefusal(reader, boxBarcode(241107001), QStringLiteral("Esta caixa está expedida no sistema !"));
                expectRefusal(reader, "1234567890123", QStringLiteral("Código de Barras não parametrizado!"));

                widgets::user::click(reader.checkManual);
                widgets::test::activate(&reader);
                widgets::user::focus(reader.EdtCodBar);
                widgets::user::typeText(reader.EdtCodBar, QString::fromLatin1(boxBarcode(241102301)) + u'\n');
                EXPECT_EQ(reader.lblTotalCaixas->text(), QStringLiteral("Total de Caixas transferidas: 43"));
                EXPECT_EQ(labelsOf(OrderTransferDestination), line1 + labelRange(721, 763));
                widgets::user::click(reader.B_Sair);
            });
            transfer(window, {QStringLiteral("12"), "Ler Etiqueta", QStringLiteral("10101")});
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_TRUE(window.isVisible());
            widgets::user::click(window.B_Sair);
        });
    });
}

} // namespace
} // namespace zelta::exportorders::test

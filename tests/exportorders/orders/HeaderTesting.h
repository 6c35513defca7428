// What the tests of the order's commercial header share (on the lookup fixture): running an
// edit's exit step as leaving it would, and leaving the detail window without saving.
#pragma once

#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/orders/LookupFixture.h"

namespace zelta::exportorders::test {

class OrderHeaderTest : public LookupWindowTest
{
protected:
    void SetUp() override
    {
        LookupWindowTest::SetUp();
        // Parties the header's rules meet, kept out of the shared demo (other areas count its clients):
        // client 106 blocked (latest entry 'B' after an earlier 'D'), client 107 without entity, forwarder
        // 392 and agent 202 inactive, agent 203 without commission type. Their entities take ids 91-94, a
        // block the demo leaves free.
        // clang-format off
        for (const char *statement : {
            "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ID_PAIS, FONE, E_MAIL, ATIVA) VALUES (91, 91, 'NORTHERN MEAT TRADERS LTD.', 3, '+852 2555 0909', 'buy@northern.example', 1)",
            "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, FONE, E_MAIL) VALUES (106, 91, 'NORTHERN MEAT TRADERS LTD.', 'DES VOEUX ROAD', '12', 'CENTRAL', 'HONG KONG', NULL, '+852 2555 0909', 'buy@northern.example')",
            "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (1, 106, TO_DATE('10/01/2024', 'DD/MM/YYYY'), 'D')",
            "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (2, 106, TO_DATE('02/04/2024', 'DD/MM/YYYY'), 'B')",
            "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CIDADE) VALUES (107, NULL, 'CLIENTE SEM ENTIDADE', 'SANTOS')",
            "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ID_PAIS, ATIVA) VALUES (92, 92, 'DESPACHOS ANTIGOS LTDA.', 1, 0)",
            "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (392, 92, 'DESPACHOS ANTIGOS LTDA.', 'DESPACHOS ANTIGOS')",
            "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ID_PAIS, ATIVA) VALUES (93, 93, 'FORMER AGENCY LTD.', 3, 0)",
            "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, CIDADE, ID_TIPO_COMISSAO) VALUES (202, 93, 'FORMER AGENCY LTD.', 'HONG KONG', 1)",
            "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ID_PAIS, ATIVA) VALUES (94, 94, 'GULF BROKERS LLC', 5, 1)",
            "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, CIDADE, ID_TIPO_COMISSAO) VALUES (203, 94, 'GULF BROKERS LLC', 'DUBAI', NULL)",
        })
            session->execute(QString::fromUtf8(statement));
        // clang-format on
        session->log().clear();
    }

    // Runs the edit's exit step; true when it refused (the silent abort).
    static bool refusedExit(widgets::LineEditControl *edit)
    {
        try {
            edit->onExit(edit);
        } catch (const data::Abort &) {
            return true;
        }
        return false;
    }

    data::Field &field(const char *name) { return list->MainTable->fieldByName(QLatin1String(name)); }

    // Writes the order's field as typing would (the order stays in editing).
    void set(const char *name, const data::Variant &value) { field(name).setValue(value); }

    // Leaves the detail window, declining to save what changed.
    void leaveWithoutSaving(TF_OrdemVendaExportacaoDetalhe &detail)
    {
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        detail.B_Sair->click();
    }

    // Opens the order on its company's list and runs `action` on the detail window, which is then left
    // without saving unless `action` closed it.
    void onOrder(qint64 id, const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        openListOfOrder(id);
        editOrder(id, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            action(detail);
            if (!detail.isVisible())
                return;
            if (list->MainTable->updatesPending() || U_ZELTA::RegistroAlterado(list->MainTable))
                responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                 widgets::ModalResult::No);
            detail.B_Sair->click();
        });
    }
};

} // namespace zelta::exportorders::test

-- Indexes of the export order list: its correlated subqueries (invoices and containers per order, the
-- product names of the items, the latest DUZA queue row) and its filter by company and category, whose rows
-- the index gives in the list's order (newest first) so that no sort holds back the first rows.
CREATE INDEX ZELTA_VEN.IX_INVOICE_ORDEM_VENDA ON ZELTA_VEN.INVOICE (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_VEN.IX_CONTAINER_INVOICE ON ZELTA_VEN.CONTAINER (ID_INVOICE)
/
CREATE INDEX ZELTA_VEN.IX_CONTAINER_PRODUTO_CONTAINER ON ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER)
/
CREATE INDEX ZELTA_VEN.IX_ORDEM_VENDA_ITEM_ORDEM ON ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_VEN.IX_INTEGRACAO_DUZA_CHAVE ON ZELTA_VEN.INTEGRACAO_DUZA (CODIGO_EMPRESA, TABELA, CHAVE, DATA_TRANSACAO)
/
CREATE INDEX ZELTA_VEN.IX_ORDEM_VENDA_EMPRESA ON ZELTA_VEN.ORDEM_VENDA (CODIGO_EMPRESA, CATEGORIA, ID_ORDEM_VENDA)
/

-- The invoice tab's national value (outgoing notes of the containers' sales orders) and the labels of an
-- order.
CREATE INDEX ZELTA_MAT.IX_NOTA_SAIDA_PEDIDO ON ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_PEDIDO)
/
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_ORDEM ON ZELTA_PCP.LOTE_ENTRADA (ID_ORDEM_VENDA)
/
-- The lots of an order item's boxes: the plant prints' production and validity dates and their plants,
-- which reach the lots from the order items of the key list.
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_ITEM_LOTE ON ZELTA_PCP.LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE)
/
-- The automatic invoice numbering asks, after each increment, whether the number formed already exists.
CREATE INDEX ZELTA_VEN.IX_INVOICE_NUMERO ON ZELTA_VEN.INVOICE (NUMERO_INVOICE)
/
-- An invoice's history, bank sendings and planned expenses: the history trigger finds the invoice's latest
-- entry after every change, and deleting an invoice checks each of them (without these, every history entry
-- the generator adds scans all the others).
CREATE INDEX ZELTA_VEN.IX_HISTORICO_INVOICE ON ZELTA_VEN.ORDEM_VENDA_HISTORICO (ID_INVOICE)
/
CREATE INDEX ZELTA_VEN.IX_ENVIO_BANCO_INVOICE ON ZELTA_VEN.INVOICE_ENVIO_BANCO (ID_INVOICE)
/
CREATE INDEX ZELTA_VEN.IX_DESPESA_PREVISAO_INVOICE ON ZELTA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE)
/
-- Indexes of the direct purchase order list (by company and issue date, by export order) and of the
-- situation rule and the editor (items, deliveries and installments of an order).
CREATE INDEX ZELTA_MAT.IX_ORDEM_COMPRA_EMPRESA_EMISSAO ON ZELTA_MAT.ORDEM_COMPRA (CODIGO_EMPRESA, DATA_EMISSAO)
/
CREATE INDEX ZELTA_MAT.IX_ORDEM_COMPRA_ORDEM_VENDA ON ZELTA_MAT.ORDEM_COMPRA (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_MAT.IX_ITEM_COMPRA_ORDEM ON ZELTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
/
CREATE INDEX ZELTA_MAT.IX_ORDEM_COMPRA_ENTREGUE_ORDEM ON ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
/
CREATE INDEX ZELTA_MAT.IX_PAGAMENTO_ORDEM_ORDEM ON ZELTA_MAT.PAGAMENTO_ORDEM (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
/
-- The exchange-contract movements of an invoice and of a contract (the balances and the invoice's lists).
CREATE INDEX ZELTA_FIN.IX_MOV_CONTRATO_CAMBIO_INVOICE ON ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_INVOICE)
/
CREATE INDEX ZELTA_FIN.IX_MOV_CONTRATO_CAMBIO_CONTRATO ON ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO)
/
-- The movement list's period: a movement's date, or the day it was created when it has none.
CREATE INDEX ZELTA_FIN.IX_MOV_CONTRATO_CAMBIO_DATA ON ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (NVL(DATA_MOVIMENTO, TRUNC(DATA_CRIACAO)))
/
-- The "Invoices" tab's containers and product lines: batches picked per sales order, re-invoicings, the
-- criteria of a line and the transfers of a product within a container.
CREATE INDEX ZELTA_VEN.IX_ITEM_PEDIDO_PEDIDO ON ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO)
/
CREATE INDEX ZELTA_VEN.IX_ITEM_PEDIDO_LOTE_ITEM ON ZELTA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO)
/
CREATE INDEX ZELTA_VEN.IX_BOLETIM_OCORRENCIA_PEDIDO ON ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (SEQUENCIAL_PEDIDO)
/
CREATE INDEX ZELTA_VEN.IX_CRITERIO_EXP_CONT_PRODUTO ON ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CONTAINER_PRODUTO)
/
CREATE INDEX ZELTA_VEN.IX_CONTAINER_PRODUTO_EMPRESA ON ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)
/
-- The tab's product lines say whether a line has criteria by its container, company and product; the
-- container list names the shipment's driver.
CREATE INDEX ZELTA_VEN.IX_CRITERIO_EXP_CONT_ITEM ON ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)
/
CREATE INDEX ZELTA_RH.IX_FUNCIONARIO_CODIGO ON ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO)
/
-- The produced boxes of an order's items (the quantity check of an item and of the counter-marks): the
-- order's production items, then the labels of their production tables.
CREATE INDEX ZELTA_PCP.IX_ITEM_TABELA_PCP_ORDEM ON ZELTA_PCP.ITEM_TABELA_PCP (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_TABELA ON ZELTA_PCP.LOTE_ENTRADA (ID_TABELA_PCP)
/
-- The label reader's box by number, and the boxes of a pallet (counted when the reader reads the pallet,
-- moved with it).
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_CAIXA ON ZELTA_PCP.LOTE_ENTRADA (NUMERO_CAIXA)
/
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_PALLET ON ZELTA_PCP.LOTE_ENTRADA (ID_PALLET)
/
-- The production tab's labels of an order start from what names the order: its production items (then
-- their labels), its production tables (then their items and labels) and its own labels; so the list's cost
-- follows the order's labels, not the plant's.
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_ITEM_TABELA ON ZELTA_PCP.LOTE_ENTRADA (ID_ITEM_TABELA_PCP)
/
CREATE INDEX ZELTA_PCP.IX_TABELA_PCP_ORDEM ON ZELTA_PCP.TABELA_PCP (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_PCP.IX_ITEM_TABELA_PCP_TABELA ON ZELTA_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP)
/

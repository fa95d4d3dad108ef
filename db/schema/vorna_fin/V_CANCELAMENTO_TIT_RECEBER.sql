-- The cancelled write-offs of receivable titles (TIPO 'R' of the write-off
-- cancellation history; ID_DOCUMENTO the title key): when the cancellation
-- was made, by whom, the write-off's date and value.
CREATE OR REPLACE VIEW vorna_fin.v_cancelamento_tit_receber AS
  SELECT h.id_documento AS sequencial_titulo_receber, h.data_criacao AS data_cancelamento, h.usuario,
         h.data AS data_baixa, h.valor, h.id_historico_cancelamento
    FROM vorna_fin.historico_cancelamento_liquida h
   WHERE h.tipo = 'R';

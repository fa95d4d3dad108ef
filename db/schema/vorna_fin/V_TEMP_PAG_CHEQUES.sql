CREATE OR REPLACE VIEW vorna_fin.temp_pag_cheques AS
  SELECT id_temp_pag_cheques, valor, documento, nominal, data_vencimento
    FROM vorna_fin.temp_pag_cheques_row WHERE sessao = vorna.sessao_atual();
